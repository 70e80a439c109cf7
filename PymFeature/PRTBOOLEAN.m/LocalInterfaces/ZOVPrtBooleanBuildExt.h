#ifndef ZOVPrtBooleanBuildExt_h
#define ZOVPrtBooleanBuildExt_h
// The build of the add, assemble, intersect and remove: one road, with the steps where they
// differ as hooks.
//
//   transaction, previous update error cleared; a deactivated feature passes result-in through (1);
//   configuration with the class's modification; operands; twin retry; checks (no tool "PrtInp13",
//   same operands, polarity); the combination of two bodies (the class's), the copy of a single
//   one, no result without bodies; the report stored with the operator's journal. A caught error
//   reaches the host as the feature's update error, except "TopObInMixPolyExactInputs", which runs
//   the build once more (with twin bodies when one operand is polyhedral).
#include "ZOVPrtOperationExt.h"

class ZOVSoftwareConfiguration;

class ZOVPrtBooleanBuildExt : public ZOVPrtOperationExt {
  ZOVDeclareClass;

 public:
  ZOVPrtBooleanBuildExt();
  ~ZOVPrtBooleanBuildExt() override;

  int Build() override;

  // What one build reads: the operands, their masters and bodies, levels and flags.
  struct Operands {
    ZOVISpecObject_var spec, first, second, firstMaster, secondMaster, tool;
    ZOVBody_var firstBody, secondBody;
    ZOVGeoFactory* factory = nullptr;
    int level = 0, fastRun = 0, context = 0;
  };

 protected:
  // The modification the class adds and reads.
  virtual const char* Modification() const = 0;
  // 1 when operand masters of slave geometry are compared (intersect, remove, add).
  virtual int ComparesMasters() const { return 1; }
  // The checks before the combination; each throws its error.
  virtual void Check(const Operands& iOperands);
  // The result of two operand bodies (topological data handed out); null for none.
  virtual ZOVBody* Combine(const Operands& iOperands, ZOVTopData*& oTopData) = 0;
  // Thrown when two operands give no result; a build that returns stores an empty report.
  virtual void ThrowNoResult(const Operands& iOperands);
  // 1 when a failed build deletes the feature's scope with its report (the remove).
  virtual int DeletesScopeOnError() const { return 0; }
  // 1 when a failed build closes its transaction first, with the failure flag (the add); else it is
  // closed after the inner block without it.
  virtual int ClosesTransactionOnError() const { return 0; }
  // 1 when the build produces nothing from the tool body alone (the remove under a thin part).
  virtual int DropsSingleTool(const Operands&) { return 0; }
  // The error to convert for a caught one (the caught one, or a replacement; the caught error is
  // then flushed).
  virtual ZOVError* ErrorToReport(ZOVError* iCaught) { return iCaught; }

  // The feature that produced the shape the operation receives (its result-in's feature).
  static ZOVISpecObject_var GetFirstOperandPolarityFeature(const ZOVISpecObject_var& iSpec);
  // Polarity combination of the two operands (1 to 4, 0 for none) at the polarity levels.
  int BothPolarities(const Operands& iOperands);
  // 1 when this operation is the first active solid of the part's main body.
  int IsFirstSolidOfMainBody();

  unsigned char _retryWithTwin = 0;
  unsigned char _retryAllowed = 1;
};

#endif
