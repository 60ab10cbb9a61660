// Draws the ring chart from the sample the window writes into the page, and shows the account
// of the run that fits it. A used share that is not a number from 0 to 1 is no sample: the
// ring then shows no split, and the page says the figures could not be read. Angles are in
// degrees, clockwise from the top; used memory runs back from the top, free memory on from it.
(function () {
    var ring = document.getElementById("ring");
    var centreLine = ring.querySelector(".ring-line");
    var cx = Number(centreLine.getAttribute("cx"));
    var cy = Number(centreLine.getAttribute("cy"));
    var radius = Number(centreLine.getAttribute("r"));
    var unreadableText = ring.getAttribute("aria-label");
    // Clear ground between the two segments, in pixels along the centre line.
    var gapDegrees = 1.6 / radius * 180 / Math.PI;
    // How far a leader's tip keeps from the ends of its segment, where the segment allows.
    var tipMargin = 4;

    function textOf(id) {
        return document.getElementById(id).textContent.trim();
    }

    function point(degrees) {
        var radians = degrees * Math.PI / 180;
        return (cx + radius * Math.sin(radians)).toFixed(3) + " " +
            (cy - radius * Math.cos(radians)).toFixed(3);
    }

    // The arc of the centre line from one angle clockwise to another; a whole turn as two halves.
    function arc(from, to) {
        var turn = " A" + radius + " " + radius + " 0 ";
        if (to - from >= 360) {
            return "M" + point(from) + turn + "1 1 " + point(from + 180) + turn + "1 1 " +
                point(from);
        }
        return "M" + point(from) + turn + (to - from > 180 ? "1" : "0") + " 1 " + point(to);
    }

    // The point of [from, to] that a label aiming at `toward` points at.
    function tipAngle(toward, from, to) {
        var margin = Math.min(tipMargin, (to - from) / 2);
        while (toward < from) {
            toward += 360;
        }
        while (toward >= from + 360) {
            toward -= 360;
        }
        if (toward > to) {
            toward = toward - to < from + 360 - toward ? to : from;
        }
        return Math.min(Math.max(toward, from + margin), to - margin);
    }

    function showSegment(name, from, to, split) {
        var segment = ring.querySelector(".segment." + name);
        var label = ring.querySelector(".label." + name);
        var shown = to > from;
        segment.setAttribute("display", shown ? "inline" : "none");
        label.setAttribute("display", shown ? "inline" : "none");
        if (!shown) {
            return;
        }
        var trim = split ? Math.min(gapDegrees / 2, (to - from) / 4) : 0;
        document.getElementById(name + "-arc").setAttribute("d", arc(from + trim, to - trim));
        var tip = point(tipAngle(Number(label.dataset.toward), from, to)).split(" ");
        label.querySelector(".leader").setAttribute("d",
            label.dataset.rule + " L" + tip[0] + " " + tip[1]);
        // Moved as a group: the engine kept some memory of every page whose circles' centres
        // were set one by one.
        label.querySelector(".dot").setAttribute("transform",
            "translate(" + tip[0] + " " + tip[1] + ")");
    }

    function draw() {
        var shareText = textOf("usedshare");
        var share = shareText === "" ? NaN : Number(shareText);
        var measured = isFinite(share) && share >= 0 && share <= 1;
        document.body.classList.toggle("measured", measured);
        ring.querySelector(".segment.neutral").setAttribute("display", measured ? "none" : "inline");
        if (!measured) {
            showSegment("used", 0, 0, false);
            showSegment("free", 0, 0, false);
            ring.setAttribute("aria-label", unreadableText);
            return;
        }
        var used = share * 360;
        var split = used > 0 && used < 360;
        showSegment("used", -used, 0, split);
        showSegment("free", 0, 360 - used, split);
        ring.setAttribute("aria-label", "Used memory " + textOf("usedmem") + " GB, free memory " +
            textOf("freemem") + " GB, of " + textOf("totalmem") + " GB");
    }

    new MutationObserver(draw).observe(document.querySelector(".sample"),
        {childList: true, characterData: true, subtree: true});
    draw();
})();
