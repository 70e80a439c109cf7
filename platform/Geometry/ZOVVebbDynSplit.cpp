// A solid split by one cutting element: a plane, a skin body or a surface.
#include "ZOVVebbDynSplit.h"

#include <algorithm>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// Turns the chosen cutting element into a splitter body and hands it to ZOVDynSplit, whose
// RunOperator makes the split. The setters hold one cutter at a time and log accepted calls in
// _settings, so cutter and options must be given before the run. RunOperator builds a face from a
// surface cutter or, with option 2, from a body of one planar face; other bodies pass through as
// they are. The list below is shared by all instances and replaced at the start of each run.
std::vector<std::string> g_lastSettings;

// The plane of a body made of one planar face, with the face's orientation; false for any other body.
bool SinglePlane(const TopoDS_Shape& iBody, gp_Pln& oPlane) {
  TopExp_Explorer ex(iBody, TopAbs_FACE);
  if (!ex.More()) return false;
  const TopoDS_Face face = TopoDS::Face(ex.Current());
  ex.Next();
  if (ex.More()) return false;
  GeomAdaptor_Surface s(BRep_Tool::Surface(face));
  if (s.GetType() != GeomAbs_Plane) return false;
  oPlane = s.Plane();
  // The surface's own axis ignores the face's orientation, so a reversed face needs its axis
  // flipped: (0,0,1) becomes (0,0,-1). Without this, sides 1 and 2 would change places for such a
  // body.
  if (face.Orientation() == TopAbs_REVERSED) {
    gp_Ax3 axes = oPlane.Position();
    axes.ZReverse();
    oPlane.SetPosition(axes);
  }
  return true;
}

}  // namespace

// The base starts with a null splitter, set later in RunOperator, and counts sides from 0: side 1
// is passed as 0, side 2 as 1.
ZOVVebbDynSplit::ZOVVebbDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, int iSide)
    : ZOVDynSplit(iFactory, iTopData, iBody, nullptr, iSide - 1), _body(iBody) {}

ZOVVebbDynSplit::~ZOVVebbDynSplit() = default;

std::vector<std::string> ZOVVebbDynSplit::GetLastSettings() { return g_lastSettings; }

void ZOVVebbDynSplit::SetCuttingPlane(ZOVPlane* iPlane) {
  _surface = iPlane;
  _cutter = nullptr;
  _isPlane = iPlane != nullptr;
  _settings.push_back("plane");
}

// Each cutter setter clears the other kind, so the last call decides the cutter, while _settings
// still lists the earlier ones.
void ZOVVebbDynSplit::SetCuttingBody(ZOVBody* iBody) {
  _cutter = iBody;
  _surface = nullptr;
  _isPlane = false;
  _settings.push_back("body");
}

void ZOVVebbDynSplit::SetCuttingSurface(ZOVSurface* iSurface) {
  _surface = iSurface;
  _cutter = nullptr;
  _isPlane = dynamic_cast<ZOVPlane*>(iSurface) != nullptr;
  _settings.push_back("surface");
}

void ZOVVebbDynSplit::SetCutterOption(int iOption) {
  _cutterOption = iOption;
  _settings.push_back("cutter " + std::to_string(iOption));
}

void ZOVVebbDynSplit::SetExtrapolationOption(int iOption) {
  if (iOption != 1 && iOption != 2) return;
  _settings.push_back("extrapolation " + std::to_string(iOption));
  RecordUnhonoured("Extrapolation " + std::to_string(iOption) + ": the cutter used as far as it reaches");
}

void ZOVVebbDynSplit::RunOperator() {
  // Copied before the checks that can throw, so a failed run also leaves its settings readable.
  g_lastSettings = _settings;
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  const TopoDS_Shape& solid = ZOVOccShape(_body);
  TopoDS_Face face;
  gp_Pln plane;
  if (_surface) {
    Handle(Geom_Surface) s = ZOVOccSurface(_surface.get());
    if (s.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no cutter"));
    GeomAdaptor_Surface adaptor(s);
    if (_cutterOption == 2 && adaptor.GetType() == GeomAbs_Plane) {
      face = ZOVOccPlaneAcross(adaptor.Plane(), solid, tol);
    } else {
      if (_cutterOption == 2) RecordUnhonoured("Cutter 2: the surface used within its limits");
      face = ZOVOccFaceOfSurface(_surface.get(), nullptr, tol);
    }
    if (face.IsNull()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "cutter"));
  } else if (_cutter) {
    // With any other option the face stays null and the body itself becomes the splitter.
    if (_cutterOption == 2) {
      if (SinglePlane(ZOVOccShape(_cutter), plane))
        face = ZOVOccPlaneAcross(plane, solid, tol);
      else
        RecordUnhonoured("Cutter 2: the body used as it is");
    }
  } else {
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no cutter"));
  }
  // The cutter is held by the operator only.
  ZOVBody_var cutter(_cutter);
  if (!face.IsNull()) {
    cutter = ZOVOccCreateBody(GetFactory(), face);
    GetFactory()->Remove(cutter.get(), 1);
  }
  // The splitter must be in place before the base run, which does the actual split.
  SetSplitter(cutter.get());
  ZOVDynSplit::RunOperator();
}

ZOVVebbDynSplit* ZOVVebbCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, int iSide) {
  if (!iFactory || !iBody || (iSide != 1 && iSide != 2)) return nullptr;
  return new ZOVVebbDynSplit(iFactory, iTopData, iBody, iSide);
}
