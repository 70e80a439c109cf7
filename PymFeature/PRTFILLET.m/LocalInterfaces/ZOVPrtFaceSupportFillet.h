#ifndef ZOVPrtFaceSupportFillet_h
#define ZOVPrtFaceSupportFillet_h
// Feature-object base of the fillets between face supports (face-face, tritangent): their support
// attributes, and the build they share, which rounds the body entering the fillet and stores the
// result with its procedural report (update), or hands the bodies to the build manager (preview).
#include <utility>
#include <vector>

#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"

#include "ZOVIMfBRep.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtFillet.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopology.h"

class ZOVDynFilletRibbon;
class ZOVGeoFactory;
class ZOVMfErrUpdate;
class ZOVTopData;

class ZOVPrtFaceSupportFillet : public ZOVPrtFillet {
  ZOVDeclareClass;

 public:
  ZOVPrtFaceSupportFillet();
  ~ZOVPrtFaceSupportFillet() override;

  // --- ZOVIPrtPreview: the build, answering 0 whatever it returned.
  int BuildForPreview();
  int ComputePreview() { return BuildForPreview(); }

 protected:
  // The support held by the attribute, or empty.
  ZOVIMfBRep_var GetSupport(ZOVISpecAttrKey* iKey);
  // Writes the support (empty: unsets it); one designating what another of iKeys holds, or what the
  // attribute holds already, is refused ("PrtFilletInp12"). The old support leaves the children.
  void SetSupport(ZOVISpecAttrKey* iKey, const ZOVIMfBRep_var& iFace, const std::vector<ZOVISpecAttrKey*>& iKeys) {
    SetSupportObject(iKey, ZOVISpecObject_var(iFace.get()), iKeys);
  }
  // The same for a B-rep feature: only a B-rep selection joins the children.
  void SetSupport(ZOVISpecAttrKey* iKey, const ZOVIMfBRepFeature_var& iFace, const std::vector<ZOVISpecAttrKey*>& iKeys) {
    SetSupportObject(iKey, ZOVISpecObject_var(iFace.get()), iKeys);
  }
  // The support held by the attribute as a B-rep feature, or empty.
  ZOVIMfBRepFeature_var GetSupportFeature(ZOVISpecAttrKey* iKey) {
    return ZOVIMfBRepFeature_var(ZOVISpecObject_var(GetSupportObject(iKey)).get());
  }
  // The faces of the input body a support designates.
  ZOVListPtrZOVCell FacesOf(const ZOVIMfBRep_var& iSupport, ZOVBody* iInputBody) {
    return CellsOf(iSupport, iInputBody, 2);
  }
  // The cells of one dimension of the input body a selection designates.
  ZOVListPtrZOVCell CellsOf(const ZOVIMfBRep_var& iSelection, ZOVBody* iInputBody, int iDimension);
  // The supports in the order they are checked (the first is the feature the input is cleaned
  // against).
  virtual std::vector<ZOVIMfBRep_var> Supports() = 0;

 private:
  ZOVISpecObject_var GetSupportObject(ZOVISpecAttrKey* iKey);
  void SetSupportObject(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace, const std::vector<ZOVISpecAttrKey*>& iKeys);

 protected:
  // The father that receives the errors in workshop 5 when it answers its functional interface.
  // The rounded body (held by the factory), or null when the operator ran on no ribbon.
  virtual ZOVBody* ComputeBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData,
                               bool iForItself) = 0;
  bool CheckBuildInputs(bool iForItself) override;
  void CleanElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) override;
  ZOVBody* ComputeResult(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData*& ioTopData,
                         bool iForItself) override {
    return ComputeBody(iFactory, iInputBody, ioTopData, iForItself);
  }
  // Update: a procedural report's internal error as its message, with the supports answering face
  // references and the further inputs (AddFurtherSickFeatures) that still resolve as sick features.
  // Preview: an internal failure of the operator or of an object, on supports out of date, as "PrtInt1".
  ZOVError* BuildErrorOf(ZOVError* iError, bool iForItself) override;
  // The inputs other than the supports a procedural report's internal error names.
  virtual void AddFurtherSickFeatures(ZOVMfErrUpdate& ioUpdate) = 0;
  // 1 when the reference resolves in the result of the feature it selects.
  static bool IsResolved(const ZOVISpecObject_var& iReference);
  // The feature's stored configuration for one build: the modifications added when it is to be
  // stored; released with the object.
  class BuildConfiguration {
   public:
    BuildConfiguration(const ZOVISpecObject_var& iFeature, std::initializer_list<ZOVSoftwareModification> iModifications);
    // 0 without configuration.
    int Level(ZOVSoftwareModification iModification) const;
    ZOVSoftwareConfiguration* Get() const { return _configuration; }
    // Stored with the feature when it is to be.
    void Store(const ZOVISpecObject_var& iFeature);

   private:
    int _store = 0;  // before the configuration, whose initialiser sets it
    ZOVPrtConfigurationHolder _configuration;
  };
  // The ribbon's segmentation (from the trim-support mode, in update mode: 0 segments by 0, 1 by 2)
  // and, in every build, its relimitation and maximum option from the boundaries relimitation mode:
  // 1, 2 and 3 relimit by 0 with the maximum option 1, 2 and 0; 4 relimits by 1; 0 and 5 set nothing.
  template <class Ribbon>
  void SetRibbonModes(Ribbon& ioRibbon, bool iForItself) {
    if (iForItself) {
      const int trim = TrimSupportMode();
      if (trim == 0 || trim == 1)
        ioRibbon.SetSegmentationMode(trim == 1 ? ZOVDynTrimSupportSegmentation : ZOVDynNoSegmentation, 0);
    }
    switch (const int mode = GetBoundariesRelimitationMode()) {
      case 1:
      case 2:
      case 3:
        ioRibbon.SetRelimitationMode(ZOVDynOperatorRelimitation, 0);
        ioRibbon.SetMaxOption(mode == 3 ? ZOVDynMaxRelimitationNone : static_cast<ZOVDynMaxRelimitationOption>(mode), 0);
        break;
      case 4:
        ioRibbon.SetRelimitationMode(ZOVDynRelimitation1, 0);
        break;
      default:
        break;
    }
  }
  // The limiting bodies given to the operator with their domains (ComputeLimitingBodies, no point
  // limits), the operator run (reported to the build trace under iName), its drafted faces warned of
  // and the configuration stored (update mode): the operator's result. "PrtFilletInp26" for a limiting
  // body neither of one domain nor of solids.
  // With iFastUpdate, the operator is set up for a fast update from the fillet's fast-run state first;
  // with iWarnInPreview the drafted faces are warned of in a preview too. iInputs: the bodies given to
  // operators before the limiting bodies, as the run's record lists them (null: the body rounded).
  template <class Operator>
  ZOVBody* LimitAndRun(Operator& ioOperator, const char* iName, BuildConfiguration& ioConfiguration, bool iForItself,
                       bool iFastUpdate = false, bool iWarnInPreview = false,
                       const ZOVListValZOVBaseUnknown_var* iInputs = nullptr) {
    ZOVListPtrZOVBody bodies;
    ZOVRawCollint orientations;
    CreatedBodies created(ioOperator.GetFactory());
    ComputeLimitingBodies(bodies, orientations, created.bodies, ioConfiguration.Get(), ioOperator.GetTopData(),
                          nullptr, nullptr, nullptr);
    if (bodies.Size() && bodies.Size() == orientations.Size()) AddLimitingBodies(ioOperator, bodies, orientations);
    ZOVUnicodeString fastRunTrace;
    if (iFastUpdate) PrepareFastUpdate(ioOperator, fastRunTrace);
    const ZOVContextForFastRunHold context(ioOperator.GetContextForFastRun(true));
    ioOperator.Run();
    if (context) ReportFastRun(iName, fastRunTrace);
    ZOVListValZOVBaseUnknown_var inputs;
    if (iInputs) inputs = *iInputs;
    else if (ioOperator.GetInputBody()) inputs.Append(ZOVBaseUnknown_var(ioOperator.GetInputBody()));
    ReportRun(inputs, bodies, iName, ioOperator.GetResult(), ioOperator.GetTopData());
    if ((iForItself || iWarnInPreview) && ioOperator.HasDraftedFaces()) AddDraftWarning();
    if (iForItself) ioConfiguration.Store(GetSpecObject());
    return ioOperator.GetResult();
  }

 private:
  // The run in the build trace: its input bodies (those given, then the limiting bodies).
  void ReportRun(const ZOVListValZOVBaseUnknown_var& iInputs, const ZOVListPtrZOVBody& iLimits, const char* iName, ZOVBody* iResult,
                 ZOVTopData* iTopData);
  // The operator set up for a fast update (the fillet's fast-run state, false when it cannot be read);
  // true when it got a fast-run context, described in oTrace.
  bool PrepareFastUpdate(ZOVTopOperator& ioOperator, ZOVUnicodeString& oTrace);
  void ReportFastRun(const char* iName, const ZOVUnicodeString& iTrace);
  // Adds the "PrtDraftInp3" warning (its line breaks as blanks) to the part's report.
  void AddDraftWarning();
};

#endif
