#ifndef ZOVTopPattern_h
#define ZOVTopPattern_h
// Replication of a body by a list of transformations: one located copy of the item body per
// transformation, all combined with the solid by one multi-tool boolean of the given type (never one
// boolean per instance); without solid, the item body and its copies gathered in one body.
//
// Journal: the boolean's items on the solid's cells as ZOVDynBoolean gives them; every cell of the
// result that an instance makes (a copy cell kept, changed or split by the boolean, or a section
// cell the copy takes part in) is reported as created (21) from the item cell it copies, carrying a
// copy of that instance's record (the journal information given at the same position as the
// transformation). Without records, the creations carry ZOVRoxInfoCopy.
//
// The grid inputs (counts and step transformations of a rectangular or circular grid), the support
// plane, the spacing list option, the partial-body option and the option of a result without solid
// describe the list of transformations and the item body; the list itself is what is replicated,
// and the item body given is what each copy is made of. Transformations and records stay the
// caller's; the plane stays its factory's.
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVMathTransformation.h"
#include "ZOVRoxJournal.h"

class ZOVPlane;

// What a pattern operator was given besides its instances (test access to the last run).
struct ZOVTopPatternDescription {
  int gridKind = 0;  // 0 none, 1 rectangular, 2 circular
  int counts[2] = {0, 0};
  int hasStep[2] = {0, 0};
  ZOVMathTransformation steps[2];
  int hasPlane = 0;
  ZOVMathPoint planeOrigin;
  ZOVMathVector planeNormal;
  ZOVMathVector planeFirstDirection;
  int spacingList = 0, partialBody = 0, withoutSolid = 0, instances = 0;
};

class ZOV_EXPORT ZOVTopPattern : public ZOVTopOperator {
 public:
  // iSolid null: a replication without solid (iType unused).
  ZOVTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                ZOVPlane* iPlane, ZOVBody* iSolid, const ZOVListPtrZOVMathTransformation& iTransformations,
                const ZOVListPtrZOVRoxJournalInfo* iInfos);
  ~ZOVTopPattern() override;

  ZOVDynBooleanType GetType() const { return _type; }
  int GetNbInstances() const { return _transformations.Size(); }
  ZOVPlane* GetPlane() const { return _plane; }

  // Grid description: counts along the two directions (0 for a direction without repetition) and
  // their steps (either may be null).
  void SetRectangularGrid(int iFirst, const ZOVMathTransformation* iStep1, int iSecond, const ZOVMathTransformation* iStep2);
  void SetCircularGrid(int iFirst, const ZOVMathTransformation* iStep1, int iSecond, const ZOVMathTransformation* iStep2);
  // 0 none, 1 rectangular, 2 circular.
  int GetGridKind() const { return _gridKind; }
  void GetGridCounts(int& oFirst, int& oSecond) const {
    oFirst = _counts[0];
    oSecond = _counts[1];
  }
  // The steps described (identity for a step not given); 1 when the grid gave that step.
  int GetGridStep(int iDirection, ZOVMathTransformation& oStep) const;
  void SetSpacingList(int iOn) { _spacingList = iOn != 0; }
  int GetSpacingList() const { return _spacingList ? 1 : 0; }
  // Faces of the item to replicate alone: the whole item body is replicated (recorded when given).
  void SetFaces(const ZOVListPtrZOVFace& iFaces);
  void SetResultWithoutSolid(int iOn) { _withoutSolid = iOn != 0; }
  // The item body is part of the body it comes from (a feature's contribution, not the whole body).
  void SetPartialBody(int iOn) { _partialBody = iOn != 0; }
  int GetPartialBody() const { return _partialBody ? 1 : 0; }
  // The description of this operator; of the last operator of the process that ran.
  ZOVTopPatternDescription Describe() const;
  static ZOVTopPatternDescription GetLastRunDescription();
  // Rebuilt copies: one body per transformation, replicated in place of the item body at that
  // instance (each copy's cells then come from its own body's).
  void SetInstanceBodies(const ZOVListPtrZOVBody& iBodies);
  int GetResultWithoutSolid() const { return _withoutSolid ? 1 : 0; }

 protected:
  void RunOperator() override;

 private:
  // Throws the input error of the first input missing or out of count.
  void CheckInputs() const;
  void SetGrid(int iKind, int iFirst, const ZOVMathTransformation* iStep1, int iSecond, const ZOVMathTransformation* iStep2);

  ZOVDynBooleanType _type;
  ZOVBody_var _body;
  ZOVBody_var _solid;
  ZOVPlane* _plane;
  ZOVListPtrZOVMathTransformation _transformations;
  ZOVListPtrZOVRoxJournalInfo _infos;  // empty, or one per transformation
  std::vector<ZOVBody_var> _instanceBodies;  // empty, or one per transformation
  int _gridKind = 0;
  int _counts[2] = {0, 0};
  ZOVMathTransformation _steps[2];
  bool _hasStep[2] = {false, false};
  bool _spacingList = false;
  bool _withoutSolid = false;
  bool _partialBody = false;
};

// With a solid: the copies combined with it by iType. Null when the factory, the body or the solid is
// missing.
ZOV_EXPORT ZOVTopPattern* ZOVCreateTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody, ZOVPlane* iPlane, ZOVBody* iSolid,
                                              const ZOVListPtrZOVMathTransformation& iTransformations,
                                              const ZOVListPtrZOVRoxJournalInfo* iInfos);
// Without solid: the replicated body (the faces, when given, are the item's faces to replicate: the
// whole item body is replicated). Null when the factory or the body is missing.
ZOV_EXPORT ZOVTopPattern* ZOVCreateTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                              ZOVPlane* iPlane, const ZOVListPtrZOVFace& iFaces,
                                              const ZOVListPtrZOVMathTransformation& iTransformations,
                                              const ZOVListPtrZOVRoxJournalInfo* iInfos);

#endif
