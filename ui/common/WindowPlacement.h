// Where a window of the program's own opens: beside another, so that the two
// can be seen together where the screen allows.
#pragma once

class QWidget;

// To the right of anchor if it fits on anchor's screen, else to the left; made
// narrower to fit on the roomier side where it can be; else as far right as the
// screen allows. Top-aligned with anchor, kept on screen.
void placeBeside(QWidget &window, const QWidget &anchor);

// Where it covers neither window (others may be null): right of the rightmost,
// below the anchor, left of the anchor; failing all, beside the anchor as above.
void placeClearOf(QWidget &window, const QWidget &anchor, const QWidget *other);
