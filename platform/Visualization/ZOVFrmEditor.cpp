#define ZOV_FRAMEWORK_NAME "Visualization"
// The current editor and the paths of mechanical features within its active object.
#include "ZOVFrmEditor.h"

#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIBuildPath.h"
#include "ZOVSpecObject.h"

namespace {
ZOVFrmEditor*& Current() {
  static ZOVFrmEditor* s_current = nullptr;
  return s_current;
}
}  // namespace

ZOVFrmEditor::ZOVFrmEditor() : _active(new ZOVPathElement) {}
ZOVFrmEditor::~ZOVFrmEditor() { _active->Release(); }

ZOVFrmEditor* ZOVFrmEditor::GetCurrentEditor() { return Current(); }

void ZOVFrmEditor::SetCurrentEditor(ZOVFrmEditor* iEditor) {
  if (iEditor) iEditor->AddRef();
  if (Current()) Current()->Release();
  Current() = iEditor;
}

ZOVPathElement& ZOVFrmEditor::GetUIActiveObject() { return *_active; }

void ZOVFrmEditor::SetUIActiveObject(const ZOVPathElement& iPath) {
  ZOVPathElement* copy = new ZOVPathElement(iPath);
  _active->Release();
  _active = copy;
}

// The path of a mechanical feature: its fathers up to the context's root.
class ZOVMfBuildPath : public virtual ZOVIBuildPath {
  ZOVDeclareClass;

 public:
  HRESULT ExtractPathElement(ZOVPathElement* iContext, ZOVPathElement** oPath) override {
    if (!oPath) return E_FAIL;
    *oPath = nullptr;
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVSpecObject* root = iContext ? ZOVSpecObject::NativeOf((*iContext)[0]) : nullptr;
    if (!self || !root) return E_FAIL;
    std::vector<ZOVSpecObject*> chain;  // leaf first
    for (ZOVSpecObject* f = self; f; f = f->GetFatherObject()) {
      chain.push_back(f);
      if (f == root) break;
    }
    if (chain.back() != root) return E_FAIL;
    auto* path = new ZOVPathElement;
    for (size_t k = chain.size(); k-- > 0;)
      path->AddChildElement(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(chain[k])));
    *oPath = path;
    return S_OK;
  }
};
ZOVImplementClass(ZOVMfBuildPath, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIBuildPath, ZOVMfBuildPath);
