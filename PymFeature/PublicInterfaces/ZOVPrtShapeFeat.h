#ifndef ZOVPrtShapeFeat_h
#define ZOVPrtShapeFeat_h
// The spec-object class of every solid feature: the update road (fast-run bracket, host update,
// out-plug update), instantiation, B-rep features, family, scope, and the defaults of the
// properties, copy, paste and deletion rules. Its own Build does nothing; the concrete features'
// build entry is ZOVPrtSpec's.
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPlane.h"
#include "ZOVMathPoint.h"
#include "ZOVMfMechanicalFeature.h"

class ZOVPathElement;

class ZOV_EXPORT ZOVPrtShapeFeat : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeFeat();
  ~ZOVPrtShapeFeat() override;

  // Host instantiation, then the feature-list attribute, the result-out and the activity parameter.
  ZOVISpecObject_var Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) override;
  // The update road: 0 when the feature is up to date afterwards, another value when the host's
  // update or an out-plug update reports failure; a build error is thrown (reported first to the
  // update-data collector when the fast run is on).
  int Update(const ZOVBaseUnknown_var& iDomain) override;
  // Nothing to build at this level: 0.
  int Build() override;

  // ZOVIMechanicalFeature: the host's family less the B-rep specifications; the B-rep
  // specifications as external specifications (the first list is not touched).
  HRESULT GetFamily(ZOVListValZOVISpecObject_var& ioFamily) override;
  HRESULT GetExternalSpecifications(ZOVListValZOVISpecObject_var& ioInternal,
                                    ZOVListValZOVISpecObject_var& ioExternal) override;

  // ZOVIGeometricalElement / ZOVIMmiUseGeometricalElement (the other operations are the host's)
  // The feature's naming scope: the names of its stored result (the procedural report's table of
  // the body it holds), opaque to callers; null while its result was stored without names.
  ZOVBrpScope* GetScope() override;
  // B-rep selections of the feature's result (appended).
  virtual HRESULT GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var& ioBReps);
  // B-rep features answering the interface (null: ZOVIMfBRep) that select the feature's result: a
  // new list the caller deletes.
  ZOVListValZOVISpecObject_var* GetBRepFeatures(const char* iInterfaceName) override;

  // ZOVIShapeFeatureProperties / ZOVIShapeFeaturePropertiesPro defaults
  virtual int IsAContextualFeature();
  virtual int IsAFreeFormFeature();
  virtual ZOVUnicodeString GetPolarity();
  virtual HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches);
  virtual ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches();
  virtual HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps);
  virtual ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications();
  virtual int HasAnAxis(ZOVBaseUnknown_var& oAxis);
  virtual int HasAnAxis();
  // The plane through the origin with normal (0, 0, 1); the name is not touched.
  virtual ZOVMathPlane GetBoundingPlane(ZOVUnicodeString& ioName);
  virtual int CanBePatterned();

  // Copy, paste and deletion rules
  virtual ZOVListValZOVBaseUnknown_var GetAncestry();
  virtual HRESULT GetAncestry(ZOVListValZOVBaseUnknown_var& oAncestry);
  virtual ZOVListValZOVISpecObject_var GiveMeYourFavoriteSpecifications();
  virtual int IsElementValidForPaste(ZOVPathElement* iPath);
  // Origin of the first favourite sketch's axis, else (0, 0, 0).
  virtual ZOVMathPoint GetAnchorPoint();
  // Normal of the first favourite sketch's plane, else (1, 0, 0).
  virtual ZOVMathDirection GetReferenceNormal();
  virtual int CanBeDeleted(ZOVListValZOVISpecObject_var iToDelete);
  virtual int CanBeCopied();

  // 1 while Update updates the out-plugs (a nested update of the feature skips them).
  int IsUpdatingPlugs() const { return _plugUpdate; }

 private:
  unsigned char _plugUpdate = 0;
};

// Precondition of ZOVIMechanicalProperties on shape features, for other libraries' conditional rows
// (ZOVImplementConditional(Type, ZOVIMechanicalProperties, ZOVPrtShapePropertiesPreCond)): 0 for a
// slave geometry, for an object without part, and for a feature of the body the part designates
// that has no previous shape; else 1.
extern "C" ZOV_EXPORT int ZOVPrtShapePropertiesPreCond(ZOVBaseUnknown* iObject);

#endif
