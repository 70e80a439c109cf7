// The user pattern's feature object: its positioning elements, its grid of instance vectors (the
// translations from the anchor point to each vertex of the elements) and its build (inputs
// checked, then the engine's replication of the item; the instance count stored afterwards).
//
// The anchor point is the centre of the box of the item's own shape. A sketch's vertices are
// taken in its plane: the anchor's offset along the sketch's normal does not move a copy.
#include <memory>

#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISketch.h"
#include "ZOVIUserPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtOwnBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVTopology.h"

class ZOVPrtUserPatt : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  ZOVPrtUserPatt() = default;
  ~ZOVPrtUserPatt() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  ZOVMathGridOfVectors* GetTransfo() override;
  ZOVISpecObject_var GetItem() override { return ZOVPrtPatternBase::GetItem(); }
  ZOVISpecObject_var GetSite() { return ZOVPrtPatternBase::GetSite(); }
  int GetRotation(ZOVMathTransformation&, int, int) override { return 0; }

  // --- ZOVIPattern, ZOVIPrtPattern: one row, the item and its positions.
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) override {
    oCount1 = (int)Positions().size() + 1;
    oCount2 = 1;
    return 0;
  }
  int LinearNumber(int i, int) override { return i; }
  ZOVISpecAttrKey* ListSpecKey() override { return ZOVKeySetPym::GetKeyUserPatternListSpecItem(); }
  int IsInstanceAtLocationDeactivated(int& i, int& j, unsigned char& oOff) {
    j = 0;
    return ZOVPrtPatternBase::IsInstanceAtLocationDeactivated(i, j, oOff);
  }

  // --- ZOVIUserPatt
  ZOVListValZOVISpecObject_var* GetPositioningElements() {
    auto* list = new ZOVListValZOVISpecObject_var;
    if (ZOVISpecAttrAccess_var access = Access()) GetSpecListFromAttribute(access, *list, ZOVKeySetPym::GetKeyUserPatternListSpec());
    return list;
  }
  void SetPositioningElements(const ZOVListValZOVISpecObject_var& iElements) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternListSpec();
    access->UnsetAttributeValue(key);
    int n = 0;
    for (const ZOVISpecObject_var& e : iElements)
      if (e) access->InsertSpecObject(key, e.get(), ++n);
  }
  int GetNbCopy() { return HeldInteger(ZOVKeySetPym::GetKeyUserPatternNbCopy()); }
  ZOVIVogParm_var GetNbCopyParm() {
    return ZOVIVogParm_var(GetHeldObject(Access(), ZOVKeySetPym::GetKeyUserPatternNbCopy()).get());
  }

 private:
  // Each vertex of the positioning elements as its offset from the anchor point (a sketch's in the
  // sketch's plane), in order; an offset within the tolerance is the item's own place.
  std::vector<ZOVMathVector> Positions();
};

ZOVImplementClass(ZOVPrtUserPatt, DataExtension, ZOVBaseUnknown, "UserPattern");
ZOVImplementTIE(ZOVIUserPatt, ZOVPrtUserPatt);
ZOVImplementTIE(ZOVIPrtPattern, ZOVPrtUserPatt);
ZOVImplementTIE(ZOVIPrtPatternObj, ZOVPrtUserPatt);

std::vector<ZOVMathVector> ZOVPrtUserPatt::Positions() {
  std::vector<ZOVMathVector> offsets;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  if (elements->Size() == 0) return offsets;
  const ZOVMathPoint a = GetAnchorPoint();
  for (const ZOVISpecObject_var& element : *elements) {
    ZOVISketch_var sketch(element.get());
    ZOVMathPoint origin;
    ZOVMathDirection h, v;
    const bool inPlane = sketch && SUCCEEDED(sketch->GetAbsoluteAxis(origin, h, v));
    auto add = [&](ZOVCell* iCell) {
      ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(iCell);
      if (!vertex) return;
      ZOVMathVector d = vertex->GetMathPoint() - a;
      if (inPlane) {
        const ZOVMathVector hv(h), vv(v);
        d = (hv * d) * hv + (vv * d) * vv;
      }
      offsets.push_back(d);
    };
    // A vertex reference stands for itself; any other element gives the vertices of its bodies.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> vertices(ZOVPrtListElementGeometries(element.get(), "ZOVVertex"));
    for (int k = 1; k <= vertices->Size(); ++k) add(dynamic_cast<ZOVCell*>((*vertices)[k].get()));
    if (vertices->Size()) continue;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(element.get(), "ZOVBody"));
    for (int b = 1; b <= bodies->Size(); ++b) {
      ZOVBody* body = dynamic_cast<ZOVBody*>((*bodies)[b].get());
      if (!body) continue;
      ZOVListPtrZOVCell cells;
      body->GetAllCells(cells, 0);
      for (ZOVCell* c : cells) add(c);
    }
  }
  return offsets;
}

ZOVMathGridOfVectors* ZOVPrtUserPatt::GetTransfo() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  if (elements->Size() == 0) return new ZOVMathGridOfVectors(0, 0);
  const std::vector<ZOVMathVector> offsets = Positions();
  auto* grid = new ZOVMathGridOfVectors((int)offsets.size() + 1, 1);
  grid->SetVector(0, 0, ZOVMathVector(0, 0, 0));
  for (size_t k = 0; k < offsets.size(); ++k) grid->SetVector((int)k + 1, 0, offsets[k]);
  return grid;
}

int ZOVPrtUserPatt::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
    if (!GetItem() || elements->Size() == 0) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
    BuildShapeOnGrid();
    if (ZOVIVogParm_var count = GetNbCopyParm()) count->Valuate((int)Positions().size() + 1);
  };
  return ZOVPrtOwnBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}
