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
#include "ZOVPrtFillet.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOVPrtFaceSupportFillet : public ZOVPrtFillet {
  ZOVDeclareClass;

 public:
  ZOVPrtFaceSupportFillet();
  ~ZOVPrtFaceSupportFillet() override;

  int Build() override;
  int BuildShape() override { return 0; }
  // --- ZOVIPrtPreview: the same build, always 0.
  int Preview();

 protected:
  // The support held by the attribute, or empty.
  ZOVIMfBRep_var GetSupport(ZOVISpecAttrKey* iKey);
  // Writes the support (empty: unsets it); one designating what another of iKeys holds, or what the
  // attribute holds already, is refused ("PrtFilletInp12"). The old support leaves the children.
  void SetSupport(ZOVISpecAttrKey* iKey, const ZOVIMfBRep_var& iFace, const std::vector<ZOVISpecAttrKey*>& iKeys);
  // The faces of the input body a support designates.
  ZOVListPtrZOVCell FacesOf(const ZOVIMfBRep_var& iSupport, ZOVBody* iInputBody);
  // The supports in the order they are checked (the first is the feature the input is cleaned
  // against).
  virtual std::vector<ZOVIMfBRep_var> Supports() = 0;
  // The father that receives the errors in workshop 5 when it answers its functional interface.
  virtual bool IsFunctionalFather(const ZOVISpecObject_var& iFather) = 0;
  // The rounded body (held by the factory), or null when the operator ran on no ribbon.
  virtual ZOVBody* ComputeBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData,
                               bool iForItself) = 0;
  // The limiting elements as planes on the operator's side; "PrtFilletInp26" for one without plane.
  void LimitingPlanes(std::vector<std::pair<ZOVMathPoint, ZOVMathDirection>>& oPlanes);
  // Adds the "PrtDraftInp3" warning (its line breaks as blanks) to the part's report.
  void AddDraftWarning();

 private:
  ZOVISpecObject_var ErrorTarget();
  [[noreturn]] void ThrowBuildError(ZOVError* iError, bool iForItself);
};

#endif
