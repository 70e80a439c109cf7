#ifndef ZOVOccFilletLaws_h
#define ZOVOccFilletLaws_h
// Radius laws of the modeller's fillet (platform-private).
#include <string>

#include <BRepFilletAPI_MakeFillet.hxx>

#include "ZOVOccTopTools.h"

// Adds the contour of the seed edge with its radius law; false (oMessage tells why) when a point
// lies on no edge of the contour or the contour has no radius.
bool ZOVOccAddVariableContour(BRepFilletAPI_MakeFillet& ioFillet, const ZOVOccFilletContour& iContour,
                              std::string& oMessage);

#endif
