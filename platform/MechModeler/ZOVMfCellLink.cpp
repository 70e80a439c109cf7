#define ZOV_FRAMEWORK_NAME "MechModeler"
// A face of a feature's result is linkable: another feature keeps a link to it (an attribute of
// links), and the link tells the feature whose current result holds the face.
#include <new>

#include "ZOVBRepDecode.h"
#include "ZOVDictionary.h"
#include "ZOVILinkableObject.h"
#include "ZOVSpecObject.h"

namespace {

class ZOVMfCellLink : public virtual ZOVILinkableObject {
 public:
  ZOVISpecObject_var GetLinkedFeature() override {
    ZOVCell* cell = dynamic_cast<ZOVCell*>(GetImpl());
    ZOVBody* body = cell ? cell->GetBody() : nullptr;
    ZOVSpecObject* feature = body ? ZOVMfFeatureHoldingBody(nullptr, body) : nullptr;
    return feature ? ZOVSpecObject::Dispatch(feature) : ZOVISpecObject_var();
  }
  ZOVIContainerOfDocument_var GetContainerOfDocument() override {
    ZOVISpecObject_var feature = GetLinkedFeature();
    return feature ? ZOVMfContainerOfDocument(feature.get()) : ZOVIContainerOfDocument_var();
  }
};

ZOVBaseUnknown* CreateCellLink(ZOVBaseUnknown* iFace) {
  return dynamic_cast<ZOVFace*>(iFace) ? new (std::nothrow) ZOVMfCellLink : nullptr;
}

ZOVFillDictionary faceLinkRow(ZOVFace::MetaObject(), ZOVILinkableObject::MetaObject(), CreateCellLink, nullptr, 1,
                              "CreateCellLinkZOVILinkableObject");

}  // namespace
