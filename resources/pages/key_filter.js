// Keys that would scroll or page the fixed-size view do nothing.
document.body.onkeydown = function (event) {
    var key = event.keyCode;
    if ((key >= 37 && key <= 40) || (key >= 33 && key <= 36)) {
        return false;
    }
};
