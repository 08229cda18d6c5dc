#pragma once
#include "content/resources/MapLib.h"

// Makes the built-in terrain library (assets/-MapLib.bytes), the same every time: grass
// with lakes, snow and sand patches, trees and stones on tiles 0, 1 and 3, and on tile 2
// the throne area, ice within 17 cells of the middle and a ring of fire to 20 cells.
MapLib GenerateMapLib();
