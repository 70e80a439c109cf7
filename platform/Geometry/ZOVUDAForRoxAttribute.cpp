/*
 * Stores string attributes for bodies and cells in a map held by the data of their factory, keyed
 * by the modeller's shape and not by the object passed in. Finding and attaching both resolve the
 * object to that pair first, so they agree on the key.
 */
#include "ZOVUDAForRoxAttribute.h"

#include <cstring>

#include "ZOVOccAccess.h"

namespace {
// The factory data and the shape of a body or cell; false for other objects.
bool Where(const ZOVGeometry* iObject, ZOVGeoFactoryData*& oData, TopoDS_Shape& oShape) {
  if (!iObject || !iObject->GetData() || !iObject->GetData()->factory) return false;
  if (iObject->IsATypeOf(ZOVBodyType))
    oShape = ZOVOccShape(static_cast<const ZOVBody*>(iObject));
  else if (iObject->IsATypeOf(ZOVCellType))
    oShape = ZOVOccShape(static_cast<const ZOVCell*>(iObject));
  else
    return false;
  oData = iObject->GetData()->factory->GetData();
  return !oShape.IsNull() && oData;
}
}  // namespace

const ZOVRoxAttributeId ZOVUDAForRoxAttribute::_UAID = {"ZOVUDAForRoxAttribute"};

ZOVUDAForRoxAttribute* ZOVUDAForRoxAttribute::Find(const ZOVGeometry* iObject, const ZOVRoxAttributeId& iId) {
  // Names are compared as text, so an identifier built elsewhere with the same name matches too.
  if (!iId.name || std::strcmp(iId.name, _UAID.name) != 0) return nullptr;
  ZOVGeoFactoryData* data = nullptr;
  TopoDS_Shape shape;
  if (!Where(iObject, data, shape)) return nullptr;
  const std::shared_ptr<ZOVUDAForRoxAttribute>* a = data->userAttributes.Seek(shape);
  return a ? a->get() : nullptr;
}

int ZOVUDAForRoxAttribute::AttachTo(ZOVGeometry* iObject) {
  ZOVGeoFactoryData* data = nullptr;
  TopoDS_Shape shape;
  if (!Where(iObject, data, shape) || data->userAttributes.IsBound(shape)) return 0;
  // The shared pointer takes over this raw pointer, so the object must come from new and must not
  // be deleted by the caller after a 1.
  data->userAttributes.Bind(shape, std::shared_ptr<ZOVUDAForRoxAttribute>(this));
  return 1;
}

ZOVUnicodeString ZOVUDAForRoxAttribute::GetValue(const std::string& iKey) const {
  // A lookup with find adds no entry for a missing key.
  auto it = _values.find(iKey);
  return it == _values.end() ? ZOVUnicodeString() : it->second;
}

void ZOVUDAForRoxAttribute::SetValue(const std::string& iKey, const ZOVUnicodeString& iValue) { _values[iKey] = iValue; }
