#ifndef ZOVPrtAdapterShapeFeatureProperties_h
#define ZOVPrtAdapterShapeFeatureProperties_h
// Base of the Prop members of the feature families: the default answers of
// ZOVIShapeFeatureProperties, and of the three ZOVIShapeFeaturePropertiesPro operations that a
// member's generated adapter reaches (HasAnAxis twice, GetBoundingPlane).
//
// Defaults: contextual when the feature's type derives from MechanicalContextualFeature and not
// from MechanicalFormFeature; free-form otherwise; polarity "None"; the sketches and B-rep
// references among the member's candidates (none by default); no axis; patternable when a volume, else unless contextual.
#include "ZOVClassMacros.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMathPlane.h"

class ZOV_EXPORT ZOVPrtAdapterShapeFeatureProperties : public virtual ZOVIShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterShapeFeatureProperties();
  ~ZOVPrtAdapterShapeFeatureProperties() override;

  int IsAContextualFeature() override;
  int IsAFreeFormFeature() override;
  ZOVUnicodeString GetPolarity() override;
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override;
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override;
  int CanBePatterned() override;

  // Reached through ZOVIShapeFeaturePropertiesPro.
  virtual int HasAnAxis(ZOVBaseUnknown_var& oAxis);
  virtual int HasAnAxis();
  // The plane (O, X, Y); the name is left as it is.
  virtual ZOVMathPlane GetBoundingPlane(ZOVUnicodeString& ioName);

  // Value forms: empty lists.
  virtual ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches();
  virtual ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications();

 protected:
  // The candidates of the four list operations: the sketches among the sketch candidates, the
  // B-rep references among the specification candidates (none by default).
  virtual ZOVListValZOVISpecObject_var SketchCandidates();
  virtual ZOVListValZOVISpecObject_var SpecificationCandidates();
  // For members that list candidates: the sketches, or the B-rep references, among them, in order
  // (duplicates kept), as spec objects or appended to the caller's list.
  static ZOVListValZOVISpecObject_var SketchesAmong(const ZOVListValZOVISpecObject_var& iCandidates);
  static void AppendSketches(const ZOVListValZOVISpecObject_var& iCandidates,
                             ZOVListValZOVIMmiMechanicalFeature_var& ioSketches);
  static ZOVListValZOVISpecObject_var BRepsAmong(const ZOVListValZOVISpecObject_var& iCandidates);
  static void AppendBReps(const ZOVListValZOVISpecObject_var& iCandidates, ZOVListValZOVIMmiUseMfBRep_var& ioBReps);
};

#endif
