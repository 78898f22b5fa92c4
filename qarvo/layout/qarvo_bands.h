// Band arithmetic of the relative placements, free of Windows headers: an edge child takes a
// band of its thickness from the side of the remaining rectangle; a proportional child takes a
// band whose thickness and length are percentages of the whole area, centred along the side.
// Bands never reach outside the remaining rectangle, so an over-full layout gives empty bands
// rather than negative sizes.
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"

enum QarvoPlacementKind {
    qarvoPlaceLeft = 0,
    qarvoPlaceRight = 1,
    qarvoPlaceTop = 2,
    qarvoPlaceBottom = 3,
    qarvoPlaceFill = 5,
    qarvoPlaceAbsolute = 6,
};

QARVO_API bool qarvoIsEdgeKind(int kind);
QARVO_API QarvoRect qarvoTakeEdgeBand(QarvoRect& remaining, int side, int thickness);
QARVO_API QarvoRect qarvoTakeProportionalBand(QarvoRect& remaining, const QarvoRect& area, int side,
                                              double alongPercent, double thicknessPercent);
