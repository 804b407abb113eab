#pragma once

// Scrolling the view by rows: the wheel, and the scroll update of every frame.
//
// With smooth scrolling on, a wheel notch only changes scrollVelocity; each frame then moves
// scrollRow by it, stops it at the two ends of the document and slows it by friction. With
// smooth scrolling off, a notch moves scrollRow by one whole row at once, under the fill rule,
// and each frame brings scrollRow back to a whole row.

// One wheel step, whatever the size of the delta: up for a delta above 0, down otherwise.
void applyWheelStep(int wheelDelta);

// The frame's scroll update: momentum, limits and friction, or the rounding to a whole row.
void updateScroll();
