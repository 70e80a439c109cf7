// Turned-body and face-of-revolution analyses over the faces' OpenCASCADE surfaces.
#include "ZOVBodyAnalyzer.h"

#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include "ZOVOccAccess.h"

namespace {

// The axis of a face of revolution; false for any other face.
bool AxisOf(const TopoDS_Face& iFace, gp_Ax1& oAxis) {
  // Standard_False skips computing the face's parameter bounds, as only the surface's type and
  // axis are read here.
  BRepAdaptor_Surface s(iFace, Standard_False);
  switch (s.GetType()) {
    case GeomAbs_Cylinder: oAxis = s.Cylinder().Axis(); return true;
    case GeomAbs_Cone: oAxis = s.Cone().Axis(); return true;
    // A sphere has no axis of its own, so its local frame's main axis stands in. A ball end joins
    // a shaft's group only if that frame is aligned with the shaft.
    case GeomAbs_Sphere: oAxis = s.Sphere().Position().Axis(); return true;
    case GeomAbs_Torus: oAxis = s.Torus().Axis(); return true;
    case GeomAbs_SurfaceOfRevolution: oAxis = s.AxeOfRevolution(); return true;
    default: return false;
  }
}

// The distance from the axis of the face's middle point.
double MiddleDistance(const TopoDS_Face& iFace, const gp_Ax1& iAxis) {
  double u0, u1, v0, v1;
  BRepTools::UVBounds(iFace, u0, u1, v0, v1);
  BRepAdaptor_Surface s(iFace);
  // The point is taken at mid range on the surface, even if a hole lies there. A cone face running
  // from radius 10 to 20 gives 15, and a full torus of radii 20 and 5 gives 15, its inner side,
  // since the middle of its range is half a turn round the tube.
  return gp_Lin(iAxis).Distance(s.Value(0.5 * (u0 + u1), 0.5 * (v0 + v1)));
}

bool SameAxis(const gp_Ax1& a, const gp_Ax1& b) {
  const double tol = 1e-6;
  // Opposite directions count as the same axis, and the two origins may lie anywhere along the
  // line. The one tolerance serves as an angle in radians and as a length.
  return a.IsParallel(b, tol) && gp_Lin(a).Distance(b.Location()) <= tol;
}

}  // namespace

ZOVBodyAnalyzer::ZOVBodyAnalyzer(ZOVBody* iBody) {
  // Cells are numbered from 1. A null body ends the loop at once and leaves no faces, for which
  // IsTurned returns 0.
  for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(iBody->GetCell(2, i))) _faces.emplace_back(f);
}

ZOVBodyAnalyzer::ZOVBodyAnalyzer(ZOVCell* iVolume) {
  ZOVListPtrZOVCell faces;
  if (iVolume && iVolume->GetDimension() == 3) iVolume->GetBorderCells(faces);
  for (ZOVCell* c : faces)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) _faces.emplace_back(f);
}

int ZOVBodyAnalyzer::IsTurned(const ZOVIsTurnedOptions& iOptions, std::vector<ZOVListPtrZOVFace>& oFaces,
                              std::vector<ZOVMathLine>& oAxes, std::vector<double>& oValues) {
  oFaces.clear();
  oAxes.clear();
  oValues.clear();
  // axes, oFaces and oValues run in parallel: index k is the same group in all three, so whatever
  // adds or removes a group must do so in each.
  std::vector<gp_Ax1> axes;
  std::vector<gp_Dir> planes;
  for (const ZOVFace_var& held : _faces) {
    ZOVFace* face = held.get();
    gp_Ax1 axis;
    if (!AxisOf(TopoDS::Face(ZOVOccShape(face)), axis)) {
      BRepAdaptor_Surface s(TopoDS::Face(ZOVOccShape(face)), Standard_False);
      if (s.GetType() == GeomAbs_Plane)
        planes.push_back(s.Plane().Axis().Direction());
      else if (iOptions.whole) {
        // oAxes needs no clearing on the early returns, as it is filled only at the end.
        oFaces.clear();
        oValues.clear();
        return 0;
      }
      continue;
    }
    size_t k = 0;
    while (k < axes.size() && !SameAxis(axes[k], axis)) ++k;
    if (k == axes.size()) {
      axes.push_back(axis);
      oFaces.emplace_back();
      oValues.push_back(0.0);
    }
    oFaces[k].Append(face);
    // Measured from the group's axis, which is that of its first face, not from the face's own.
    oValues[k] = std::max(oValues[k], MiddleDistance(TopoDS::Face(ZOVOccShape(face)), axes[k]));
  }
  // Going from the last group down, an erase moves only groups already examined. With sizes 3, 1,
  // 2 and a minimum of 2, only the middle one goes.
  for (size_t k = axes.size(); k-- > 0;)
    if (oFaces[k].Size() < iOptions.minFaces) {
      oFaces.erase(oFaces.begin() + k);
      oValues.erase(oValues.begin() + k);
      axes.erase(axes.begin() + k);
    }
  // A whole turned body: every plane lies across the axis of its group.
  if (iOptions.whole)
    for (const gp_Dir& n : planes) {
      bool across = false;
      // Being across any remaining axis is enough. A shaft's flat end passes, its normal running
      // along the axis, while a flat milled along its side does not.
      for (const gp_Ax1& a : axes) across = across || n.IsParallel(a.Direction(), 1e-6);
      if (!across) {
        oFaces.clear();
        oValues.clear();
        return 0;
      }
    }
  for (const gp_Ax1& a : axes)
    oAxes.emplace_back(ZOVMathPoint(a.Location().X(), a.Location().Y(), a.Location().Z()),
                       ZOVMathVector(a.Direction().X(), a.Direction().Y(), a.Direction().Z()));
  return axes.empty() ? 0 : 1;
}

// The analyzer is a plain object made with new, so the caller has to delete it.
ZOVBodyAnalyzer* ZOVVebbCreateBodyAnalyzer(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration*, ZOVBody* iBody) {
  return iFactory && iBody ? new ZOVBodyAnalyzer(iBody) : nullptr;
}

ZOVBodyAnalyzer* ZOVVebbCreateBodyAnalyzer(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration*, ZOVCell* iVolume) {
  // The constructor would accept a cell of another dimension and hold no faces; here the caller
  // gets null instead.
  return iFactory && iVolume && iVolume->GetDimension() == 3 ? new ZOVBodyAnalyzer(iVolume) : nullptr;
}

HRESULT ZOVFaceAnalyzer::GetRevolution(ZOVMathPoint& oPoint, ZOVMathVector& oAxis, double& oValue) {
  if (!_face) return E_FAIL;
  const TopoDS_Face face = TopoDS::Face(ZOVOccShape(_face.get()));
  gp_Ax1 axis;
  // Both failures return before any output is written, so the caller's values stay as they were.
  if (!AxisOf(face, axis)) return E_FAIL;
  oPoint = ZOVMathPoint(axis.Location().X(), axis.Location().Y(), axis.Location().Z());
  oAxis = ZOVMathVector(axis.Direction().X(), axis.Direction().Y(), axis.Direction().Z());
  oValue = MiddleDistance(face, axis);
  return S_OK;
}

ZOVFaceAnalyzer* ZOVCreateFaceAnalyzer(ZOVSoftwareConfiguration*, ZOVFace* iFace) {
  return iFace ? new ZOVFaceAnalyzer(iFace) : nullptr;
}
