#ifndef ZOVPrtMultiPrism_h
#define ZOVPrtMultiPrism_h
// Builder of the multi-pad and the multi-pocket: the multi-prism operations of their interfaces
// (ZOVIMultiPrism) on the feature's attributes, and the shape computation of the contour-shape
// template build.
//
// Like the prism builder it holds no state: every operation reads the owner's attributes anew
// ("Profile" the sketch, "Direction" the axis sub-feature, "DomainList" the extrusion domains,
// aggregated under the feature).
//
// Shape computation (ComputeShape): the unit direction of the axis, the sketch check with the
// number of domains, then for each domain in order: skipped when it has no result element; its
// profile checked; its end and start limits read; skipped when both are lengths that cancel out
// (|start + end| below the model's resolution); its profile body computed and stored as the
// result of the domain's result element; its prism computed (each domain alone; limits against the
// current solid stop against the body entering the feature, a multi-pad's "through all" taken as up
// to next). The prisms make the
// feature's own shape: gathered in one body when no two of them meet, else combined in one
// multi-tool union. The template build then adds it to (multi-pad) or removes it from
// (multi-pocket) the body before the feature in one boolean.
// Errors (catalog "ZOVPrtErrorMsg"):
//   PrtInt5 (0x20005)        no direction sub-feature
//   PrtPrismInp4 (0x20004)   direction of null length
//   PrtSketchInp1 (0x20001), PrtSketchInp6 (0x20006)  sketch check failures
//   PrtProfileInp1, 2 (0x30001, 0x30002)  domain profile check failures; codes 3 and 4 give
//     PrtProfileInp5, 6 (0x30005, 0x30006), reported as the update error "PrtMultiPrismInp1"
//   PrtInt3 for a naming failure, the operator's own message for an operator failure.
// A sketch with more closed regions than domains builds with the warning "PrtMultiPrismInp1". When
// no domain gives a prism, the feature's result is the body before it.
#include "ZOVIMultiPrism.h"
#include "ZOVISpecObject.h"
#include "ZOVMathDirection.h"
#include "ZOVPrtContourShape.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
struct ZOVPrtMultiPrismDomain;
struct ZOVPrtMultiPrismRun;

class ZOV_EXPORT ZOVPrtMultiPrism : public ZOVPrtContourShape {
 public:
  // The owner is the multi-pad's or multi-pocket's feature object.
  explicit ZOVPrtMultiPrism(ZOVBaseUnknown* iOwner);
  ~ZOVPrtMultiPrism() override;

  // 3 (the base answers 15).
  unsigned long long GetScaleAvailability() override;
  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;

  // --- multi-prism operations (ZOVIMultiPrism), in slot order. AddDomain: a domain made by the
  // part's feature factory for the feature's type; the wire becomes the element of its profile, the
  // wire's sketch is aggregated under the feature when the switch sketch_agreg_sol3 asks for it, and
  // the domain joins the domain list and the feature's children. S_OK without effect for anything
  // but a wire edge reference; E_FAIL when no domain is made.
  ZOVIMultiPrism_OPS(ZOV_DECLARE_METHOD)

 private:
  // The steps of ComputeShape, in order.
  void ReadDirectionAndSketch(ZOVPrtMultiPrismRun& r);
  void BuildDomain(ZOVPrtMultiPrismRun& r, int iIndex);
  // False for a domain without result element (skipped).
  bool ReadDomain(ZOVPrtMultiPrismRun& r, int iIndex, ZOVPrtMultiPrismDomain& d);
  ZOVBody_var StoreDomainProfile(ZOVPrtMultiPrismRun& r, ZOVPrtMultiPrismDomain& d);
  void RunDomainPrism(ZOVPrtMultiPrismRun& r, const ZOVPrtMultiPrismDomain& d, ZOVBody* iProfileBody,
                      ZOVRoxJournalList* iJournal);
  ZOVBody_var GatherPrisms(ZOVPrtMultiPrismRun& r);
  void StoreMultiPrismShape(ZOVPrtMultiPrismRun& r, const ZOVBody_var& iShape);
};

#endif
