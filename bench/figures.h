#pragma once

#include <string>

// One line of the closing table: a measurement held against the baseline measured in the same
// run, and the largest ratio the editor aims for.
struct Figure {
    std::string label;
    std::string measured; // benchmark name, without what its run settings add ("/manual_time")
    std::string baseline;
    double goal;
    std::string counter; // when set, the figure compares this counter of the two, not times
};

// Registers a figure for the table printed after the run.
bool addFigure(Figure figure);
