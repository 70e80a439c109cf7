// Draft of faces about a neutral plane.
#include "ZOVTopDraft.h"

#include <BRepOffsetAPI_DraftAngle.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ZOVOccTopTools.h"

ZOVTopDraft::ZOVTopDraft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVTopDraft::~ZOVTopDraft() = default;

// Replaces the earlier list, whereas AddFaces adds to its own at each call.
void ZOVTopDraft::SetFaces(const ZOVListPtrZOVFace& iFaces) {
  _faces.RemoveAll();
  for (ZOVFace* f : iFaces)
    if (f) _faces.Append(f);
}

void ZOVTopDraft::AddFaces(const ZOVListPtrZOVFace& iFaces, const ZOVMathPlane& iNeutral) {
  for (ZOVFace* f : iFaces) {
    // A null face is skipped before either append, so _ownFaces and _ownNeutrals keep the same
    // length and order, which RunOperator relies on to pair them.
    if (!f) continue;
    _ownFaces.Append(f);
    _ownNeutrals.push_back(iNeutral);
  }
}

void ZOVTopDraft::SetDraftForm(int iForm) {
  if (iForm != 0) RecordUnhonoured("DraftForm=" + ZOVUnicodeString(std::to_string(iForm).c_str()) + ": drafted plainly");
}

void ZOVTopDraft::SetSecondSide(double iAngle) {
  RecordUnhonoured("SecondSide angle=" + ZOVUnicodeString(std::to_string(iAngle).c_str()) + ": one side is drafted");
}

void ZOVTopDraft::SetOption(int iOption, int iValue) {
  if (iOption >= 2 && iOption <= 5 && iValue != 0)
    RecordUnhonoured("Option" + ZOVUnicodeString(std::to_string(iOption).c_str()) + "=" +
                     ZOVUnicodeString(std::to_string(iValue).c_str()));
}

void ZOVTopDraft::RunOperator() {
  if (!_body || _faces.Size() + _ownFaces.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DraftBadInput, "no face to draft"));
  if (_direction.Norm() < 1e-12) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DraftBadInput, "no pulling direction"));
  // Written as a negated comparison so that a NaN angle is refused as well; 89.9 passes, while 90
  // and -90 do not.
  if (!(std::fabs(_angle) < 90.0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DraftBadInput, "the angle is out of range"));
  const TopoDS_Shape solid = ZOVOccSolidToModify(_body);
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(solid, TopAbs_FACE, faces);
  // Every face with the plane it turns about.
  std::vector<std::pair<ZOVFace*, gp_Pln>> drafted;
  for (const ZOVFace_var& f : _faces) drafted.emplace_back(f.get(), ZOVOccPln(_neutral));
  // The face list counts from 1 and the vector from 0, so face 2 pairs with _ownNeutrals[1].
  for (int i = 1; i <= _ownFaces.Size(); ++i) drafted.emplace_back(_ownFaces[i].get(), ZOVOccPln(_ownNeutrals[i - 1]));
  TopTools_IndexedMapOfShape given;
  for (const auto& d : drafted) {
    // The face must be a cell of the body and also be found in the solid handed to the modeller,
    // as the draft works on that solid's faces.
    if (!_body->ContainsCell(d.first) || !faces.Contains(ZOVOccShape(d.first)))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DraftBadInput, "a face is no face of the body"));
    // Both lists are checked together, so a face given to SetFaces and again to AddFaces is
    // refused too.
    if (given.Contains(ZOVOccShape(d.first))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DraftBadInput, "a face is given twice"));
    given.Add(ZOVOccShape(d.first));
  }
  const gp_Dir direction = ZOVOccDir(_direction);
  ZOVBody* result = nullptr;
  ZOVFace* refused = nullptr;
  // Failures are noted inside the try block and thrown after it: 1 for a face refused or a build
  // that fails, 2 for a modeller exception, 3 for a solid that could not be stored as valid.
  int status = 0;
  std::string message;
  try {
    BRepOffsetAPI_DraftAngle draft(solid);
    const double angle = _angle * M_PI / 180.0;
    for (const auto& d : drafted) {
      draft.Add(TopoDS::Face(ZOVOccShape(d.first)), direction, angle, d.second);
      // The first refused face ends the loop and is kept for the error; Build is then not called.
      if (!draft.AddDone()) {
        refused = d.first;
        break;
      }
    }
    if (refused) {
      status = 1;
      message = "a face cannot be drafted about the neutral plane";
    } else {
      // All faces are added before this one build, so neighbouring drafted faces are intersected
      // in their new positions.
      draft.Build();
      if (!draft.IsDone()) {
        status = 1;
        message = "the drafted faces do not close";
      } else if (ZOVOccStoreModifiedSolid(GetFactory(), _body, draft, GetJournal(), result)) {
        status = 3;
      }
    }
  } catch (const Standard_Failure& f) {
    status = 2;
    message = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
  }
  if (status == 1) {
    ZOVTopOpInError* error = ZOVNewTopOpInError(ZOVTopErrors::DraftNotMade, message.c_str());
    // refused is null when the build itself failed, and the error then carries no location.
    if (refused) (*error->GetDiagnosisList())[1]->AddLocation(refused);
    ZOVThrow(error);
  }
  if (status == 3) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "draft"));
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, message.c_str()));
  // Reached only with status 0, so a failed run sets no result.
  SetResult(result);
}

ZOVTopDraft* ZOVCreateTopDraft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopDraft(iFactory, iTopData, iBody);
}
