// A skin thickened into a solid between two offsets, combined with a body when asked.
#include "ZOVThickSurfacePlus.h"

#include <algorithm>
#include <memory>

#include "ZOVThickPlus.h"
#include "ZOVTopData.h"

ZOVThickSurfacePlus::ZOVThickSurfacePlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iFirst,
                                         double iSecond)
    : ZOVTopOperator(iFactory, iTopData), _skin(iSkin), _first(iFirst), _second(iSecond) {}

ZOVThickSurfacePlus::~ZOVThickSurfacePlus() = default;

// This setter and its neighbours store nothing: they only record a request that the single method
// used here cannot meet, and a value that agrees with that method is silent.
void ZOVThickSurfacePlus::SetOffsetMixte(unsigned char iMixte) {
  if (iMixte) RecordUnhonoured("OffsetMixte: exact offsets");
}
void ZOVThickSurfacePlus::SetDeviationMode(unsigned char iMode) {
  if (iMode) RecordUnhonoured("DeviationMode: exact offsets");
}
void ZOVThickSurfacePlus::SetDeviationAllowed(double) { RecordUnhonoured("DeviationAllowed: exact offsets"); }
void ZOVThickSurfacePlus::SetConstantThickness(unsigned char iConstant) {
  if (!iConstant) RecordUnhonoured("ConstantThickness=0: the thickness is constant");
}
void ZOVThickSurfacePlus::SetLocalRegularization(unsigned char) { RecordUnhonoured("LocalRegularization: none"); }
void ZOVThickSurfacePlus::SetG1HealingMode(unsigned char iHealing) {
  if (!iHealing) RecordUnhonoured("G1HealingMode=0: no healing is done");
}
void ZOVThickSurfacePlus::Append(ZOVFace* iFace, double iFirst, double iSecond) {
  // Entries are passed on in order, so for a face appended twice the later pair holds.
  if (iFace) _faceOffsets.push_back({ZOVCell_var(iFace), iFirst, iSecond});
}
void ZOVThickSurfacePlus::SetSpecialOffsetFacesPropagation(short iPropagate) {
  if (iPropagate) RecordUnhonoured("SpecialOffsetFacesPropagation: the faces given");
}
// Only stores the request; the journal is kept as a plain pointer and must still exist when the
// operator runs.
void ZOVThickSurfacePlus::SetBooleanOperation(ZOVDynBooleanType iType, ZOVBody* iBody, ZOVRoxJournalList* iJournal) {
  _booleanType = iType;
  _booleanBody = iBody;
  _booleanJournal = iJournal;
}

void ZOVThickSurfacePlus::RunOperator() {
  // Cleared first, so a run that throws or makes no combination does not leave an earlier result
  // behind.
  _booleanResult = nullptr;
  // The material from the lower offset to the higher, along the normals.
  const double along = std::max(_first, _second), against = -std::min(_first, _second);
  std::unique_ptr<ZOVThickPlus> thick(ZOVCreateThickPlus(GetFactory(), GetTopData(), _skin, along, against));
  if (!thick) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  for (const FaceOffsets& f : _faceOffsets)
    thick->SetOffsets(f.face, std::max(f.first, f.second), -std::min(f.first, f.second));
  thick->Run();
  // The inner operator is destroyed at the end of this method, so its records are copied to this
  // one, where the caller looks. The list counts from 1.
  for (int i = 1; i <= thick->GetUnhonouredOptions().Size(); ++i) RecordUnhonoured(thick->GetUnhonouredOptions()[i]);
  ZOVBody* solid = thick->GetResult();
  if (_booleanType != ZOVBooleanNone && _booleanBody && solid) {
    // Separate top data sends the combination's journal to the list given with the request, apart
    // from the journal of the thickening.
    ZOVTopData data(GetSoftwareConfiguration(), _booleanJournal);
    // The operand order matters for a subtraction: the stored body comes first and the new solid
    // second.
    std::unique_ptr<ZOVDynBoolean> boolean(ZOVCreateDynBoolean(GetFactory(), &data, _booleanType, _booleanBody, solid));
    if (!boolean) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "boolean"));
    boolean->SetResultSimplification(1);
    boolean->Run();
    _booleanResult = boolean->GetResult();
  }
  // The main result is the thickened solid even when a combination was made; the combined body is
  // reached through GetBooleanResult.
  SetResult(solid);
}

ZOVThickSurfacePlus* ZOVCreateThickSurfacePlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin,
                                               double iFirst, double iSecond) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVThickSurfacePlus(iFactory, iTopData, iSkin, iFirst, iSecond);
}
