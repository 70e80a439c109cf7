// The input elements behind the named faces of a pad or pocket: the limiting elements of
// up-to-plane and up-to-surface limits behind its top and bottom faces.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISpecificElement.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtLimitTypes.h"

// The three queries share one pairing: the top key goes with the end limit, the bottom key with
// the start limit.
class ZOVPrtPrismSpecElt : public virtual ZOVISpecificElement {
  ZOVDeclareClass;

 public:
  void GetSpecificElements(const ZOVUnicodeString& iKey, ZOVListValZOVBaseUnknown_var& ioElements,
                           int& oManaged) override {
    // Stays 0 only for a key not handled here. A handled key gives 1 even when no element is
    // appended, so callers must not take 1 to mean that one was found.
    oManaged = 0;
    ZOVIPrism_var prism(GetImpl());
    // The key is managed, but the profile elements are not supplied by this method.
    if (iKey == MfKeyExtrudedFrom) {
      oManaged = 1;
    } else if (iKey == MfKeyTop) {
      oManaged = 1;
      if (prism && IsElementType(prism->GetEndType()))
        if (ZOVISpecObject_var e = prism->GetEndElement()) ioElements.Append(ZOVBaseUnknown_var(e.get()));
    } else if (iKey == MfKeyBottom) {
      oManaged = 1;
      if (prism && IsElementType(prism->GetStartType()))
        if (ZOVISpecObject_var e = prism->GetStartElement()) ioElements.Append(ZOVBaseUnknown_var(e.get()));
    }
  }

  void GetKeysOfElement(const ZOVBaseUnknown_var& iElement, ZOVListValZOVUnicodeString& ioKeys) override {
    ZOVIPrism_var prism(GetImpl());
    if (!prism || !iElement) return;
    ZOVISpecObject_var end = prism->GetEndElement(), start = prism->GetStartElement();
    // The limit type must still use the element; an element returned for a length limit gets no
    // key. One that limits both ends gets both keys.
    if (end && end == iElement && IsElementType(prism->GetEndType())) ioKeys.Append(MfKeyTop);
    if (start && start == iElement && IsElementType(prism->GetStartType())) ioKeys.Append(MfKeyBottom);
  }

  int IsValidSpecificElement(const ZOVBaseUnknown_var& iElement, const ZOVUnicodeString& iKey) override {
    if (!iElement) return 0;
    // Answered before the prism is looked up, as this test concerns only the element.
    if (iKey == MfKeyExtrudedFrom) {
      return ZOVIPrtSketch_var(iElement.get()) || ZOVPrtAnswers(iElement.get(), "ZOVIPrtMonoDimPlanarResult") ||
                     ZOVIMfWireRedge_var(iElement.get())
                 ? 1
                 : 0;
    }
    ZOVIPrism_var prism(GetImpl());
    if (!prism) return 0;
    // For any other key, -1 matches neither type below and the answer is 0.
    int type = -1;
    if (iKey == MfKeyTop)
      type = prism->GetEndType();
    else if (iKey == MfKeyBottom)
      type = prism->GetStartType();
    if (type == 3) return ZOVPrtGetElementPlane(iElement.get()) ? 1 : 0;
    if (type == 4) return IsSingleFaceResult(iElement);
    return 0;
  }

  int IsSpecificElementManaged() override { return 1; }

 private:
  static bool IsElementType(int iType) {
    return iType == ZOVPrtLimitUpToPlane || iType == ZOVPrtLimitUpToSurface;
  }

  // An element (or the feature a face reference selects on) whose first body result is one face.
  static int IsSingleFaceResult(const ZOVBaseUnknown_var& iElement) {
    ZOVBaseUnknown_var holder = iElement;
    // A face reference is judged by its whole feature: one face picked on a feature whose body has
    // six is refused.
    ZOVIMfFsur_var face(iElement.get());
    if (face) holder = ZOVBaseUnknown_var(face->GetSelectingFeature().get());
    if (!holder || !ZOVPrtAnswers(holder.get(), "ZOVIMfBiDimResult")) return 0;
    try {
      ZOVISpecObject_var spec(holder.get());
      // The list is owned here and must outlive the use of body, which is a plain pointer into it.
      // Positions start at 1.
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec ? spec->GetImplementationValue("ZOVBody") : nullptr);
      ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      return body && body->GetNbCells(2) == 1 ? 1 : 0;
    } catch (ZOVError* e) {
      // An error while getting the result only makes the element invalid; it is flushed and not
      // passed on to the caller.
      e->Flush();
      return 0;
    }
  }
};

ZOVImplementClass(ZOVPrtPrismSpecElt, BOAImplementation, ZOVISpecificElement, "Prism");
ZOVImplementBOA(ZOVISpecificElement, ZOVPrtPrismSpecElt);
