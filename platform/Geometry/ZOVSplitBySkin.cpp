// A solid split by a skin through the split operator.
#include "ZOVSplitBySkin.h"

#include <memory>

#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"

namespace {
// Shared by all instances and overwritten by each run.
std::vector<std::string> g_lastSettings;
}

ZOVSplitBySkin::ZOVSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin,
                               ZOVSurface* iSurface)
    : ZOVDynSplit(iFactory, iTopData, iBody, iSkin, 0), _surface(iSurface) {}

ZOVSplitBySkin::~ZOVSplitBySkin() = default;

std::vector<std::string> ZOVSplitBySkin::GetLastSettings() { return g_lastSettings; }

void ZOVSplitBySkin::SetSide(int iSide) {
  _sideKept = iSide;
  _settings.push_back("side " + std::to_string(iSide));
}

void ZOVSplitBySkin::SetExtrapolation(int iMode) {
  _extrapolation = iMode;
  _settings.push_back("extrapolation " + std::to_string(iMode));
  // A plane extended across the solid is the split operator's own plane; any other skin is used as
  // far as it reaches.
  const bool plane = iMode == 2 && !GetSplitter() && dynamic_cast<ZOVPlane*>(_surface.get());
  if (iMode != 0 && !plane)
    RecordUnhonoured("Extrapolation " + std::to_string(iMode) + ": the skin used as far as it reaches");
}

void ZOVSplitBySkin::SetSingleFace(bool iOn) {
  _singleFace = iOn;
  _settings.push_back(std::string("single face ") + (iOn ? "1" : "0"));
}

void ZOVSplitBySkin::RunOperator() {
  // Stored before the side is checked, so a run that throws on its side still leaves its settings
  // readable.
  g_lastSettings = _settings;
  if (_sideKept != 0 && _sideKept != 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "side"));
  ZOVPlane* plane = dynamic_cast<ZOVPlane*>(_surface.get());
  // An infinite cut needs both a plane and mode 2. The same plane with mode 0 goes to the next
  // branch and cuts only within its limits. A skin body given at construction is already the
  // splitter and skips both branches.
  if (plane && _extrapolation == 2 && !GetSplitter()) {
    // The plane across the whole solid.
    SetSplittingPlane(plane);
  } else if (_surface && !GetSplitter()) {
    // The skin of a plane or surface, within its own limits.
    ZOVSurLimits limits;
    _surface->GetLimits(limits);
    // The temporary skin is built with top data of its own, which takes over the software
    // configuration but not the caller's top data.
    ZOVTopData data(GetSoftwareConfiguration());
    std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(GetFactory(), &data, _surface.get(), limits));
    skin->Run();
    // The splitter must be set before the factory's Remove, which is given the body through
    // GetSplitter.
    SetSplitter(skin->GetResult());
    // Held by the operator only.
    GetFactory()->Remove(GetSplitter(), 1);
  }
  if (_singleFace && GetSplitter() && GetSplitter()->GetNbCells(2) > 1)
    RecordUnhonoured("Single face: the skin has several faces, used as it is");
  // The side reaches the base class only here, after validation. The qualified name matters: this
  // class's SetSide would just add another settings entry.
  ZOVDynSplit::SetSide(_sideKept);
  ZOVDynSplit::RunOperator();
}

ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVPlane* iPlane) {
  // The cast selects the surface overload; without it this function would call itself for ever. A
  // null plane stays null and is refused there.
  return ZOVCreateSplitBySkin(iFactory, iTopData, iBody, static_cast<ZOVSurface*>(iPlane));
}

ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin) {
  if (!iFactory || !iBody || !iSkin) return nullptr;
  // Exactly one of skin and surface is non-null in an operator made by these functions, and
  // RunOperator relies on that to choose its branch.
  return new ZOVSplitBySkin(iFactory, iTopData, iBody, iSkin, nullptr);
}

ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                     ZOVSurface* iSurface) {
  if (!iFactory || !iBody || !iSurface) return nullptr;
  return new ZOVSplitBySkin(iFactory, iTopData, iBody, nullptr, iSurface);
}
