#ifndef ZOVOccVolumeShares_h
#define ZOVOccVolumeShares_h
// A face's share of the divergence integral of a body's volume about the origin (what
// ZOVDynVolumeByFaces sums), and the share of one loop of a plane face: that of a face on the same
// plane, bounded by the loop alone, oriented as the face.
#include <Geom_Plane.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "ZOVTypes.h"

ZOV_EXPORT double ZOVOccFaceVolumeShare(const TopoDS_Shape& iFace);
ZOV_EXPORT double ZOVOccLoopVolumeShare(const TopoDS_Face& iFace, const Handle(Geom_Plane)& iPlane, const TopoDS_Shape& iWire);
// Whether the face's share may be taken alone: unplaced, on a surface.
ZOV_EXPORT bool ZOVOccFaceMeasuredAlone(const TopoDS_Shape& iFace);

#endif
