#ifndef ZOVPrtShapeImpl_h
#define ZOVPrtShapeImpl_h
// Base of every feature object: the data extension of a solid feature that answers the feature's
// own interface (ZOVIPad, ZOVINewHole, ...), whose head is ZOVIShape, and mostly
// ZOVIApplicativeFastRunBehavior, through generated adapters that reach the members below by name.
//
// A family writes:
//   class ZOVPrtPad : public ZOVPrtFormShapeImpl {
//     ZOVDeclareClass;
//    public:
//     ZOVPrtPad() { _builder = new ZOVPrtPrism(this); _booleanType = 1; _typeName = "Pad"; }
//     ...                                  // the rest of ZOVIPad
//   };
//   ZOVImplementClass(ZOVPrtPad, DataExtension, ZOVPrtFormShapeImpl, "Pad");
//   ZOVImplementTIE(ZOVIPad, ZOVPrtPad);                        // ZOVIPad derives from ZOVIShape
//   ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtPad);
//
// Build passes the work to the builder: a non-zero boolean type to its Build, type 0 to its named
// build; without a builder nothing is built (0). Feature objects that build themselves override
// Build / BuildShape and the fast-run hooks "without builder".
#include "ZOVClassMacros.h"
#include "ZOVDynBoolean.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVToleranceServices.h"
#include "ZOVUnicodeString.h"

class ZOVIMbiBuildServices;
class ZOVPathElement;
class ZOVPrtShapeBuilder;

class ZOV_EXPORT ZOVPrtShapeImpl : public ZOVBaseUnknown, public ZOVPrtAttrAccess<ZOVPrtShapeImpl> {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeImpl();
  // Deletes the builder and releases the own build services.
  ~ZOVPrtShapeImpl() override;

  // --- ZOVIShape
  virtual void TransmitTypeName();
  virtual int Build();
  virtual int BuildShape();
  HRESULT SetObjectAttribute(const ZOVUnicodeString& iName, const ZOVISpecObject_var& iValue);
  HRESULT SetDoubleAttribute(const ZOVUnicodeString& iName, double iValue);
  HRESULT SetIntegerAttribute(const ZOVUnicodeString& iName, int iValue);
  HRESULT SetStringAttribute(const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue);
  HRESULT GetObjectAttribute(const ZOVUnicodeString& iName, ZOVISpecObject_var& oValue);
  HRESULT GetDoubleAttribute(const ZOVUnicodeString& iName, double& oValue);
  HRESULT GetIntegerAttribute(const ZOVUnicodeString& iName, int& oValue);
  int IsValidInputPath(ZOVPathElement* iPath);
  int IsBodyFeature();
  int CheckInputShape();
  double GetLengthTolerance();
  int IsInputCompatible(ZOVBaseUnknown* iInput);
  virtual HRESULT IsElementInInputShape(ZOVPathElement* iPath);
  virtual HRESULT IsPathInFeatureBody(ZOVPathElement* iPath);
  virtual HRESULT IsElementFromOtherFeature(ZOVPathElement* iPath);

  // Inactive feature that is a shape, or a deactivated solid kept with its result.
  virtual int IsDeactivated();
  // The same test on any interface of a feature.
  static int IsFeatureDeactivated(ZOVBaseUnknown* iFeature);

  // --- ZOVIApplicativeFastRunBehavior
  // With a builder, its combined test with the type name; without, test 1 or test 2 below.
  HRESULT IsImplicitBooleanFastRunActivable(int& oActivable);
  HRESULT TryToActivateFastRun();
  // 0 with oActive set from the feature modeler's answer; its failure code unchanged (oActive 0).
  HRESULT IsFastRunActive(int& oActive);
  // E_FAIL unless fast run is active; sets the fast-run flag and makes the build services (the
  // builder's, or the feature object's own with the begin hook).
  virtual HRESULT BeginFastRun();
  // Clears the flag and releases the build services.
  virtual HRESULT EndFastRun();
  HRESULT IsInFastRun(int& oInFastRun);
  // How a fast run starts (flag, context initialisation, operator mode); the base offers none: E_FAIL.
  virtual HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode);
  // The answer of the feature objects whose fast run starts from their input bodies with smartified
  // operators: 1, ZOVMbiInitFastRunContext_OnlyInputBodies, ZOVMbiTopoOperatorMode_GenericSmartify; 0.
  static HRESULT GetInputBodiesFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode);
  // Sets the answer to 1; 0.
  HRESULT IsFastRunCompatible(int& oCompatible);

  // --- hooks of feature objects without builder
  virtual void BeginFastRunWithoutBuilder();
  virtual void EndFastRunWithoutBuilder();
  // Implicit-boolean fast-run tests (families answer from their modification's current level).
  virtual int IsFastRunActivable();
  virtual int IsImplicitBooleanFastRunActivableWithoutBuilder2();

  ZOVPrtShapeBuilder* GetBuilder() const { return _builder; }
  ZOVDynBooleanType GetBooleanType() const { return _booleanType; }
  const ZOVUnicodeString& GetTypeName() const { return _typeName; }
  // The feature's spec object (its dispatched ZOVISpecObject), or empty.
  ZOVISpecObject_var GetSpecObject();
  // The feature object's own build services (feature objects without builder), or null.
  ZOVIMbiBuildServices* GetOwnBuildServices() const { return _buildServices; }

 protected:
  ZOVPrtShapeBuilder* _builder = nullptr;  // owned
  ZOVDynBooleanType _booleanType = 0;
  ZOVUnicodeString _typeName;

 private:
  ZOVIMbiBuildServices* _buildServices = nullptr;  // one reference when set
  ZOVToleranceServices _tolerances;
  unsigned char _inFastRun = 0;
};

#endif
