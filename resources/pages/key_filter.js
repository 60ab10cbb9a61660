// Keys that would scroll or page the fixed-size view do nothing; Enter and Space press the
// focused button as a click would.
document.body.onkeydown = function (event) {
    var key = event.keyCode;
    if ((key >= 37 && key <= 40) || (key >= 33 && key <= 36)) {
        return false;
    }
    var target = event.target;
    if ((key === 13 || key === 32) && target.getAttribute && target.getAttribute("role") === "button") {
        target.click();
        return false;
    }
};
