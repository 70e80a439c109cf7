/*
 * Stores material, region and contact names as string attributes on the geometry of a mechanical
 * tool's result. SelectedBody turns the caller's selector into a body; material and region sit on
 * that body, contacts on its faces. InheritProperties fills the result body from the bodies of the
 * features that made its faces, going through the same setters.
 */
#include "ZOVETeskSemiconductorProperties.h"

#include <vector>

#include "ZOVBrpScope.h"
#include "ZOVIContainer.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVISpecObject.h"
#include "ZOVMfProcReport.h"
#include "ZOVSpecObject.h"
#include "ZOVUDAForRoxAttribute.h"

ZOVImplementClassExtending(ZOVETeskSemiconductorProperties, BOAImplementation, ZOVITeskSemiconductorProperties,
                           "MechanicalTool", "HybridBody");
ZOVImplementBOA(ZOVITeskSemiconductorProperties, ZOVETeskSemiconductorProperties);

namespace {

const char kMaterial[] = "material";
const char kRegion[] = "region";
const char kContact[] = "3d-contact";

ZOVUnicodeString Read(const ZOVGeometry* iObject, const char* iKey) {
  ZOVUDAForRoxAttribute* a = ZOVUDAForRoxAttribute::Find(iObject, ZOVUDAForRoxAttribute::_UAID);
  return a ? a->GetValue(iKey) : ZOVUnicodeString();
}

// Reuses the attribute already on the object, so the other keys stored there survive. A new one is
// deleted here if it cannot be attached.
HRESULT Write(ZOVGeometry* iObject, const char* iKey, const ZOVUnicodeString& iValue) {
  if (!iObject) return E_FAIL;
  if (ZOVUDAForRoxAttribute* a = ZOVUDAForRoxAttribute::Find(iObject, ZOVUDAForRoxAttribute::_UAID)) {
    a->SetValue(iKey, iValue);
    return S_OK;
  }
  auto* a = new ZOVUDAForRoxAttribute;
  a->SetValue(iKey, iValue);
  if (!a->AttachTo(iObject)) {
    delete a;
    return E_FAIL;
  }
  return S_OK;
}

bool Empty(const ZOVUnicodeString& s) { return s.GetLengthInChar() == 0; }

ZOVBaseUnknown* AsUnknown(ZOVSpecObject* iObject) { return static_cast<ZOVISpecObject*>(iObject); }

// The feature of the part whose naming identifier is iId (one that has been given one).
ZOVSpecObject* FeatureOfIdentifier(ZOVSpecObject* iAny, unsigned int iId) {
  ZOVIContainer_var container(iAny ? ZOVISpecObject_var(static_cast<ZOVISpecObject*>(iAny))->GetFeatContainer().get()
                                   : nullptr);  // the part's container
  // Identifier 0 is refused before the search, so it never matches a feature.
  if (!container || !iId) return nullptr;
  ZOVListValZOVISpecObject_var features;
  container->ListMembersHere("MechanicalFeature", features);
  for (int i = 1; i <= features.Size(); ++i) {
    ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(features[i].get());
    if (report && report->GetGivenNamingIdentifier() == iId) return report->GetFeature();
  }
  return nullptr;
}

}  // namespace

ZOVETeskSemiconductorProperties::ZOVETeskSemiconductorProperties() = default;
ZOVETeskSemiconductorProperties::~ZOVETeskSemiconductorProperties() = default;

// Selector 1 takes the tool's shape feature and selector 0 the first one it lists. A null pointer
// or another value gives no body, which the public methods report as E_FAIL.
ZOVBody* ZOVETeskSemiconductorProperties::SelectedBody(int* iSelector) {
  ZOVIMechanicalTool_var tool(GetImpl());
  if (!tool || !iSelector || (*iSelector != 0 && *iSelector != 1)) return nullptr;
  ZOVISpecObject_var feature;
  if (*iSelector == 1) {
    feature = tool->GetShapeFeature();
  } else {
    ZOVListValZOVISpecObject_var shapes;
    tool->ListShapeFeatures(shapes);
    if (shapes.Size()) feature = shapes[1];
  }
  return feature ? ZOVMfNaming::GetBody(feature.get(), MfResultReport) : nullptr;
}

HRESULT ZOVETeskSemiconductorProperties::GetMaterial(int* iSelector, ZOVUnicodeString& oMaterial) {
  ZOVBody* body = SelectedBody(iSelector);
  if (!body) return E_FAIL;
  oMaterial = Read(body, kMaterial);
  // An empty string counts as no material, so a material set to empty reads back as E_FAIL.
  return Empty(oMaterial) ? E_FAIL : S_OK;
}

HRESULT ZOVETeskSemiconductorProperties::GetRegion(int* iSelector, ZOVUnicodeString& oRegion) {
  ZOVBody* body = SelectedBody(iSelector);
  if (!body) return E_FAIL;
  oRegion = Read(body, kRegion);
  return Empty(oRegion) ? E_FAIL : S_OK;
}

// On success the caller receives an array allocated with new[], one record per face that carries a
// contact. Without contacts the result is E_FAIL, a null pointer and a count of 0.
HRESULT ZOVETeskSemiconductorProperties::GetContacts(int* iSelector, ZOVTeskCellProperty*& oContacts, int& oCount) {
  oContacts = nullptr;
  oCount = 0;
  ZOVBody* body = SelectedBody(iSelector);
  if (!body) return E_FAIL;
  std::vector<ZOVTeskCellProperty> kept;
  // Dimension 2 selects the faces, and cell indices start at 1.
  for (int i = 1; i <= body->GetNbCells(2); ++i) {
    ZOVCell* face = body->GetCell(2, i);
    ZOVUnicodeString v = Read(face, kContact);
    if (!Empty(v)) kept.push_back({v, face});
  }
  oCount = (int)kept.size();
  if (kept.empty()) return E_FAIL;
  oContacts = new ZOVTeskCellProperty[kept.size()];
  for (size_t i = 0; i < kept.size(); ++i) oContacts[i] = kept[i];
  return S_OK;
}

HRESULT ZOVETeskSemiconductorProperties::SetMaterial(int* iSelector, const ZOVUnicodeString& iMaterial) {
  return Write(SelectedBody(iSelector), kMaterial, iMaterial);
}

HRESULT ZOVETeskSemiconductorProperties::SetRegion(int* iSelector, const ZOVUnicodeString& iRegion) {
  return Write(SelectedBody(iSelector), kRegion, iRegion);
}

// Faces that no record names keep the contact they had, and S_OK is returned even if none of the
// records matched a face of the body.
HRESULT ZOVETeskSemiconductorProperties::SetContacts(int* iSelector, const ZOVTeskCellProperty* iContacts, int iCount) {
  ZOVBody* body = SelectedBody(iSelector);
  if (!body || !iContacts || iCount <= 0) return E_FAIL;
  for (int i = 1; i <= body->GetNbCells(2); ++i) {
    ZOVCell* face = body->GetCell(2, i);
    for (int k = 0; k < iCount; ++k)
      if (iContacts[k].face && iContacts[k].face->IsSameCell(face)) {
        Write(face, kContact, iContacts[k].value);  // the first record naming the face
        break;
      }
  }
  return S_OK;
}

// Works on the selector 1 body. Each face is traced through the result's scope to the feature that
// created it, and that feature's own body supplies the values.
HRESULT ZOVETeskSemiconductorProperties::InheritProperties() {
  int one = 1;
  ZOVBody* body = SelectedBody(&one);
  ZOVIMechanicalTool_var tool(GetImpl());
  ZOVISpecObject_var result = tool ? tool->GetShapeFeature() : ZOVISpecObject_var();
  ZOVBrpScope* scope = result ? ZOVMfGNServices::GetScope(result.get()) : nullptr;
  if (!body || !scope) return E_FAIL;
  bool traced = false, material = false, region = false;
  std::vector<ZOVTeskCellProperty> pairs;
  for (int i = 1; i <= body->GetNbCells(2); ++i) {
    ZOVCell* face = body->GetCell(2, i);
    std::vector<ZOVBrpNode> nodes = scope->FindNodesAssociatedToObject(face);
    ZOVSpecObject* maker = nodes.empty() ? nullptr : FeatureOfIdentifier(ZOVSpecObject::NativeOf(result.get()), nodes[0].creator);
    // A face without a node or without an identifiable maker is skipped; the other faces can still
    // be traced.
    if (!maker) continue;
    traced = true;
    ZOVBody* made = ZOVMfNaming::GetBody(AsUnknown(maker), MfResultReport);
    // The first maker with a material wins. The flag is raised when the write succeeds, so after a
    // failed write a later face gets another try. Region follows the same rule.
    if (made && !material && !Empty(Read(made, kMaterial))) {
      material = SUCCEEDED(SetMaterial(&one, Read(made, kMaterial)));
    }
    if (made && !region && !Empty(Read(made, kRegion))) {
      region = SUCCEEDED(SetRegion(&one, Read(made, kRegion)));
    }
    // The cells of the maker's result that the face comes from.
    ZOVBrpScope* makerScope = ZOVMfGNServices::GetScope(AsUnknown(maker));
    if (!makerScope) continue;
    for (const ZOVBrpNode& from : makerScope->GetAncestors(nodes[0])) {
      ZOVCell* cell = makerScope->GetFirstCell(from);
      ZOVUnicodeString v = cell ? Read(cell, kContact) : ZOVUnicodeString();
      // A face can collect several pairs. If its ancestors yield "A" and then "B", SetContacts
      // meets the "A" record first and writes that one.
      if (!Empty(v)) pairs.push_back({v, face});
    }
  }
  if (!pairs.empty()) SetContacts(&one, pairs.data(), (int)pairs.size());
  // Success means that at least one face was traced to its maker, even if that maker had no
  // property to pass on.
  return traced ? S_OK : E_FAIL;
}
