// Keeps the working position in a part, that is, which tool and which feature are current, along
// with the part's attribute holder and warnings. The state is split: the part remembers the
// current tool and each tool its own current feature, so coming back to a tool finds its feature
// as it was left. Setting a feature on the part therefore first makes its tool current, then hands
// the feature to that tool. Both references are checked against the tree when read, since either
// object may have been detached meanwhile. Polarity and show state are stored on the spec object
// instead.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The part and its tools: current tool and feature, attribute holder, synchronisation-failure
// report (extension of "MechanicalPart"); bodies and sets (extension of "MechanicalSet").
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIBasicTool.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMfSynchroFailureReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtPart.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"
#include "ZOVSpecContainer.h"

class ZOVMfPartExt : public virtual ZOVIPrtPart,
                     public virtual ZOVIPrtManagement,
                     public virtual ZOVIMfSynchroFailureReportMng,
                     public virtual ZOVIMfSynchroFailureReport {
  ZOVDeclareClass;

 public:
  ZOVMfPartExt() = default;
  ~ZOVMfPartExt() override = default;

  ZOVSpecObject* Part() { return ZOVSpecObject::NativeOf(GetImpl()); }

  ZOVISpecObject_var GetCurrentTool() override {
    // A remembered tool with no father has been taken out of the tree, so the main body answers
    // instead. The reference is kept, and counts again if the tool gets a father back.
    if (_currentTool && ZOVSpecObject::NativeOf(_currentTool)->GetFatherObject()) return _currentTool;
    return GetMainTool();
  }

  // The current feature of the current tool; a tool other than the main body made current with
  // nothing current in it is itself what the user works in.
  ZOVISpecObject_var GetCurrentFeature() override {
    ZOVISpecObject_var tool = GetCurrentTool();
    ZOVIMechanicalTool_var t(static_cast<ZOVBaseUnknown*>(tool.get()));
    ZOVISpecObject_var current = t ? t->GetCurrentFeature() : ZOVISpecObject_var();
    if (!current && tool && tool.get() == _currentTool.get() && tool.get() != GetMainTool().get()) return tool;
    return current;
  }

  HRESULT SetCurrentFeature(ZOVISpecObject* iFeature) override {
    // Null clears the current feature of the current tool only; the tool stays current.
    if (!iFeature) {
      ZOVIMechanicalTool_var t(static_cast<ZOVBaseUnknown*>(GetCurrentTool().get()));
      return t ? t->SetCurrentFeature(nullptr) : S_OK;
    }
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
    if (!f || ZOVMfModel::PartOf(f) != Part()) return E_INVALIDARG;
    // A tool becomes the current tool rather than a feature of one, and its own current feature is
    // left as it was.
    if (ZOVMfModel::IsTool(f)) return SetCurrentTool(iFeature);
    ZOVSpecObject* tool = ZOVMfModel::ToolOf(f);
    if (!tool) return E_INVALIDARG;
    _currentTool = ZOVSpecObject::Dispatch(tool);
    ZOVIMechanicalTool_var t(static_cast<ZOVBaseUnknown*>(_currentTool.get()));
    return t ? t->SetCurrentFeature(iFeature) : E_FAIL;
  }

  HRESULT SetCurrentTool(ZOVISpecObject* iTool) override {
    ZOVSpecObject* t = ZOVSpecObject::NativeOf(iTool);
    if (!ZOVMfModel::IsTool(t) || ZOVMfModel::PartOf(t) != Part()) return E_INVALIDARG;
    _currentTool = ZOVSpecObject::Dispatch(t);
    return S_OK;
  }

  ZOVISpecObject_var GetMainTool() override { return ZOVSpecObject::Dispatch(ZOVMfModel::MainToolOf(Part())); }

  ZOVISpecObject_var GetAttributeHolder() override {
    ZOVSpecObject* part = Part();
    ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf("_AttributeHolder");
    if (part->HasAttribute(k) && part->TestAttributeValue(k)) return part->GetSpecObject(k, 0);
    // Made on first use, held by the part as an output (not an input of anything).
    if (!part->HasAttribute(k)) part->AddAttribute("_AttributeHolder", tk_component, sp_OUT);
    ZOVSpecContainer* c = part->GetContainer();
    ZOVISpecObject_var holder;
    // The catalog start-up comes first; without one, or if it yields nothing, a plain object of
    // the same type is created.
    if (c && c->FindStartUp(MfAttributeHolder)) holder = c->InstanciateStartUp(MfAttributeHolder, "");
    if (!holder) {
      ZOVSpecObject* made = ZOVSpecObject::Create(MfAttributeHolder, c);
      holder = ZOVSpecObject::Dispatch(made);
      // The _var holds its own reference by now, so the one from Create is given up; otherwise the
      // holder would outlive its last user.
      static_cast<ZOVISpecObject*>(made)->Release();
    }
    part->SetSpecObject(k, holder, 0, 0);
    return holder;
  }

  HRESULT ListTools(ZOVListValZOVISpecObject_var& ioTools) override {
    return Part()->GetAllChildren("MechanicalSet", ioTools);
  }

  ZOVISpecObject_var CreateTool(const ZOVUnicodeString& iType) override {
    ZOVSpecObject* part = Part();
    // A type not derived from MechanicalSet is refused before anything is instantiated, and a
    // failed instantiation returns empty with the part unchanged.
    if (iType.IsNull() || !ZOVIsLateTypeKindOf(iType.ConvertToChar(), "MechanicalSet")) return ZOVISpecObject_var();
    ZOVSpecContainer* c = part->GetContainer();
    ZOVISpecObject_var tool = c ? c->InstanciateStartUp(iType, "") : ZOVISpecObject_var();
    if (!tool) return tool;
    part->AddChild(tool, 0);
    return tool;
  }

  // --- synchronisation-failure report
  HRESULT AddWarning(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iMessage) override {
    if (!iFeature) return E_INVALIDARG;
    // One feature may carry several warnings; nothing is merged, and positions follow the order of
    // arrival.
    _warnings.push_back({ZOVSpecObject::Dispatch(iFeature), iMessage});
    return S_OK;
  }

  HRESULT RemoveWarning(ZOVBaseUnknown* iFeature) override {
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
    size_t before = _warnings.size();
    // Runs backwards so that an erase shifts only entries already looked at. With warnings on F,
    // G, F, removing F erases index 2, then index 0, and leaves G at position 1.
    for (size_t i = _warnings.size(); i-- > 0;)
      if (ZOVSpecObject::NativeOf(_warnings[i].feature) == f) _warnings.erase(_warnings.begin() + i);
    return _warnings.size() == before ? S_FALSE : S_OK;
  }

  int GetWarningCount() override { return (int)_warnings.size(); }

  HRESULT GetWarning(int iPosition, ZOVISpecObject_var& oFeature, ZOVUnicodeString& oMessage) override {
    // Positions start at 1, and a removal moves the later ones down, so a position must not be
    // kept across RemoveWarning.
    if (iPosition < 1 || iPosition > (int)_warnings.size()) return E_INVALIDARG;
    oFeature = _warnings[iPosition - 1].feature;
    oMessage = _warnings[iPosition - 1].message;
    return S_OK;
  }

  HRESULT ClearWarnings() override {
    _warnings.clear();
    return S_OK;
  }

 private:
  struct Warning {
    ZOVISpecObject_var feature;
    ZOVUnicodeString message;
  };
  ZOVISpecObject_var _currentTool;
  std::vector<Warning> _warnings;
};

ZOVImplementClass(ZOVMfPartExt, DataExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementBOA(ZOVIPrtPart, ZOVMfPartExt);
ZOVImplementBOA(ZOVIPrtManagement, ZOVMfPartExt);
ZOVImplementBOA(ZOVIMfSynchroFailureReportMng, ZOVMfPartExt);
ZOVImplementBOA(ZOVIMfSynchroFailureReport, ZOVMfPartExt);

class ZOVMfToolExt : public virtual ZOVIMechanicalTool,
                     public virtual ZOVIBasicTool,
                     public virtual ZOVIMechanicalVisu {
  ZOVDeclareClass;

 public:
  ZOVMfToolExt() = default;
  ~ZOVMfToolExt() override = default;

  ZOVSpecObject* Tool() { return ZOVSpecObject::NativeOf(GetImpl()); }

  ZOVUnicodeString GetPolarity() override {
    ZOVSpecObject* t = Tool();
    // A tool that is not solid answers PrtNone; a solid one whose attribute is missing or null
    // counts as PrtAdd.
    if (!ZOVMfModel::IsSolidTool(t)) return PrtNone;
    ZOVUnicodeString p;
    if (SUCCEEDED(t->GetStringValue(ZOVKeySetMechMod::GetKeyMechanicalToolPolarity(), p, 0)) && !p.IsNull()) return p;
    return PrtAdd;
  }

  HRESULT SetPolarity(const ZOVUnicodeString& iPolarity) override {
    ZOVSpecObject* t = Tool();
    if (!ZOVMfModel::IsSolidTool(t)) return E_FAIL;
    // PrtNone can be read but not set.
    if (iPolarity != ZOVUnicodeString(PrtAdd) && iPolarity != ZOVUnicodeString(PrtRemove)) return E_INVALIDARG;
    ZOVISpecAttrKey* k = ZOVKeySetMechMod::GetKeyMechanicalToolPolarity();
    if (!t->HasAttribute(k)) t->AddAttribute("Polarity", tk_string, sp_NEUTRAL);
    return t->SetString(k, iPolarity, 0);
  }

  ZOVISpecObject_var GetShapeFeature() override {
    ZOVSpecObject* t = Tool();
    // The scan runs backwards from the current feature, or from the last child when none is
    // current. With children shape, sketch, shape and the sketch current, it looks at 2, then 1,
    // and returns the first child; the third lies after the working position. A tool without
    // children leaves last at 0, so the loop does not run and the result is empty.
    int last = t->GetChildrenCount();
    if (ZOVSpecObject* c = Current()) last = t->GetPosition(c);
    for (int i = last; i >= 1; --i) {
      ZOVSpecObject* f = ZOVSpecObject::NativeOf(t->GetChildAt(i));
      if (ZOVMfModel::IsShapeFeature(f)) return ZOVSpecObject::Dispatch(f);
    }
    return ZOVISpecObject_var();
  }

  ZOVISpecObject_var GetCurrentFeature() override { return ZOVSpecObject::Dispatch(Current()); }

  HRESULT SetCurrentFeature(ZOVISpecObject* iFeature) override {
    if (!iFeature) {
      _current = nullptr;
      return S_OK;
    }
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
    // Only a direct child of the tool passes, which is the same condition Current() checks on each
    // read.
    if (!f || f->GetFatherObject() != Tool()) return E_INVALIDARG;
    _current = ZOVSpecObject::Dispatch(f);
    return S_OK;
  }

  HRESULT ListFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override {
    return Tool()->GetDirectChildren(nullptr, ioFeatures);
  }

  HRESULT ListShapeFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override {
    return Tool()->GetDirectChildren(MfShapeFeature, ioFeatures);
  }

  int IsASolidTool() override { return ZOVMfModel::IsSolidTool(Tool()) ? 1 : 0; }

  // --- show state, kept as the integer "_Show" (1 when never set)
  int GetShowState() override {
    return Tool()->GetIntegerMark("_Show", 1);
  }
  HRESULT SetShowState(int iState) override {
    // Stored as 0 or 1, so setting 5 reads back as 1.
    return Tool()->SetIntegerMark("_Show", iState ? 1 : 0);
  }
  int IsAGeometricalSet() override { return Tool()->IsSubTypeOf(MfGeometricalSet); }
  int IsAnOrderedGeometricalSet() override { return Tool()->IsSubTypeOf(MfOrderedGeometricalSet); }

 private:
  // The current feature while it is still a child of the tool.
  ZOVSpecObject* Current() {
    ZOVSpecObject* c = ZOVSpecObject::NativeOf(_current);
    // Unlike the part's _currentTool, the reference is dropped here, so once this has run, a
    // feature put back into the tool is not current again.
    if (c && c->GetFatherObject() != Tool()) {
      _current = nullptr;
      c = nullptr;
    }
    return c;
  }
  ZOVISpecObject_var _current;
};

ZOVImplementClass(ZOVMfToolExt, DataExtension, ZOVBaseUnknown, "MechanicalSet");
ZOVImplementBOA(ZOVIMechanicalTool, ZOVMfToolExt);
ZOVImplementBOA(ZOVIBasicTool, ZOVMfToolExt);
ZOVImplementBOA(ZOVIMechanicalVisu, ZOVMfToolExt);
