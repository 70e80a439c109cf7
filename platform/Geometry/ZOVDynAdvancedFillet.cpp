// Tritangent rounds: the section of the ribbon homotopy's tritangent tool swept and cut.
#include "ZOVDynAdvancedFillet.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <string>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVOccFaceFillets.h"
#include "ZOVOccFilletLaws.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopData.h"
#include "ZOVTopRibbonHomotopy.h"

ZOVDynRemoveFaceFilletRibbon::ZOVDynRemoveFaceFilletRibbon(const ZOVListPtrZOVCell& iFirst,
                                                           const ZOVListPtrZOVCell& iSecond,
                                                           const ZOVListPtrZOVCell& iRemoved)
    : _first(iFirst), _second(iSecond), _removed(iRemoved) {}

ZOVDynRemoveFaceFilletRibbon::~ZOVDynRemoveFaceFilletRibbon() = default;

ZOVDynAdvancedFillet::ZOVDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynAdvancedFillet::~ZOVDynAdvancedFillet() = default;

void ZOVDynAdvancedFillet::Append(ZOVDynRemoveFaceFilletRibbon* iRibbon) {
  if (iRibbon) _ribbons.Append(iRibbon);
}

void ZOVDynAdvancedFillet::AddPointLimit(const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection) {
  _pointLimits.emplace_back(iPoint, iDirection);
}

void ZOVDynAdvancedFillet::AddLimitingSurface(ZOVFace* iFace, int iFlip) {
  if (iFace) _surfaceLimits.emplace_back(ZOVBaseUnknown_var(iFace), iFlip);
}

void ZOVDynAdvancedFillet::AddLimitingBody(ZOVBody* iBody, ZOVDomain* iDomain, short iOrientation) {
  if (iBody && iDomain) _bodyLimits.push_back({ZOVBody_var(iBody), iDomain, iOrientation});
}

void ZOVDynAdvancedFillet::RunOperator() {
  if (!_body || _ribbons.Size() != 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
  auto* ribbon = static_cast<ZOVDynRemoveFaceFilletRibbon*>(_ribbons[1]);
  const ZOVListPtrZOVCell* sets[3] = {&ribbon->GetFirstFaces(), &ribbon->GetSecondFaces(), &ribbon->GetRemovedFaces()};
  ZOVCell* faces[3];
  for (int i = 0; i < 3; ++i) {
    if (sets[i]->Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    for (ZOVCell* c : *sets[i])
      if (!c || c->GetDimension() != 2 || !_body->ContainsCell(c))
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    faces[i] = (*sets[i])[1];
    if (sets[i]->Size() > 1) RecordUnhonoured("Faces: the first face of each set is used");
  }
  if (_continuity) RecordUnhonoured("ContinuityLevel: the round is tangent");
  // The limits as the edge fillet's: the round's sweep kept on their side, meeting the three faces.
  std::vector<ZOVOccFilletLimit> limits;
  for (const auto& l : _pointLimits) limits.emplace_back(ZOVOccPnt(l.first), ZOVOccDir(l.second));
  for (const auto& l : _surfaceLimits)
    if (auto* face = dynamic_cast<ZOVFace*>(l.first.get())) limits.emplace_back(TopoDS::Face(ZOVOccShape(face)), l.second == 1);
  std::vector<std::string> unhonoured;
  ZOVOccBodyLimits(_bodyLimits, limits, unhonoured);
  for (const std::string& u : unhonoured) RecordUnhonoured(u.c_str());
  for (int i = 0; i < 3; ++i)
    if (BRepAdaptor_Surface(TopoDS::Face(ZOVOccShape(faces[i]))).GetType() != GeomAbs_Plane)
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, "a tritangent round of faces that are not planar"));

  // The section through the removed face's centre (no journal of its own).
  GProp_GProps props;
  BRepGProp::SurfaceProperties(ZOVOccShape(faces[2]), props);
  ZOVTopData scratch(GetSoftwareConfiguration(), nullptr);
  ZOVTritangentFilletTool tool(GetSoftwareConfiguration());
  ZOVTopRibbonHomotopy section(GetFactory(), &scratch, _body, static_cast<ZOVFace*>(faces[0]),
                               static_cast<ZOVFace*>(faces[1]), static_cast<ZOVFace*>(faces[2]), nullptr,
                               ZOVMathOf(props.CentreOfMass()), &tool);
  try {
    section.Run();
  } catch (ZOVError* e) {
    std::string why = e->GetNLSMessage().ConvertToChar();
    e->Flush();
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, ("no tritangent section: " + why).c_str()));
  }
  ZOVBody* sectionBody = section.GetResult();
  _radius = section.GetRadius();
  TopoDS_Shape region = ZOVOccShape(sectionBody);
  TopExp_Explorer sectionFace(region, TopAbs_FACE);
  gp_Dir axis = BRepAdaptor_Surface(TopoDS::Face(sectionFace.Current())).Plane().Axis().Direction();
  double from = 0.0, to = 0.0;
  std::vector<TopoDS_Shape> supports;
  for (ZOVCell* f : faces) supports.push_back(ZOVOccShape(f));
  bool common = ZOVOccCommonExtent(supports, axis, from, to);
  ZOVBody* result = nullptr;
  std::string message = "faces without common extent";
  TopoDS_Shape kept;
  if (common && !limits.empty()) {
    TopoDS_Compound meeting;
    BRep_Builder builder;
    builder.MakeCompound(meeting);
    for (const TopoDS_Shape& f : supports) builder.Add(meeting, f);
    if (!ZOVOccKeptRegion(ZOVOccShape(_body.get()), limits, meeting, kept, message)) {
      GetFactory()->Remove(sectionBody);
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str()));
    }
  }
  ZOVOccFaceRoundStatus status = common ? ZOVOccSweptSectionBoolean(GetFactory(), _body, region, axis, from, to, false,
                                                                    GetJournal(), result, message,
                                                                    limits.empty() ? nullptr : &kept)
                                        : ZOVOccFaceRoundFailure;
  GetFactory()->Remove(sectionBody);
  if (status == ZOVOccFaceRoundNotMade && !limits.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str()));
  if (status != ZOVOccFaceRoundDone) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, message.c_str()));
  SetResult(result);
}

ZOVDynAdvancedFillet* ZOVCreateDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynAdvancedFillet(iFactory, iTopData, iBody);
}
