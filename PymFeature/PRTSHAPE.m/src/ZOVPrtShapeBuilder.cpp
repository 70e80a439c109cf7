/*
 * Gives shape builders a base whose build methods do nothing and return 0, and manages the build
 * services they share. The services are made on demand and released by the destructor at the
 * latest.
 */
#include "ZOVPrtShapeBuilder.h"

ZOVPrtShapeBuilder::ZOVPrtShapeBuilder() = default;

// Copies the type name but not the build services: each builder releases its own pointer, so
// sharing it would release it twice.
ZOVPrtShapeBuilder::ZOVPrtShapeBuilder(const ZOVPrtShapeBuilder& iOther) : _typeName(iOther._typeName) {}

ZOVPrtShapeBuilder::~ZOVPrtShapeBuilder() { ReleaseBuildServices(); }

HRESULT ZOVPrtShapeBuilder::CreateBuildServices() {
  if (!_buildServices) ZOVCreateZOVIMbiBuildServices(_buildServices);
  return S_OK;
}

HRESULT ZOVPrtShapeBuilder::ReleaseBuildServices() {
  if (_buildServices) {
    _buildServices->Release();
    // Cleared so that a second release, such as the destructor's, does nothing.
    _buildServices = nullptr;
  }
  return S_OK;
}

int ZOVPrtShapeBuilder::BuildByTypeName(ZOVUnicodeString) { return 0; }
int ZOVPrtShapeBuilder::Build(ZOVDynBooleanType) { return 0; }
void ZOVPrtShapeBuilder::InitSpecification(const ZOVUnicodeString&) {}
int ZOVPrtShapeBuilder::BuildShape(ZOVDynBooleanType, int, ZOVSoftwareConfiguration**) { return 0; }
int ZOVPrtShapeBuilder::IsFastRunActivableForTheFeature(const ZOVUnicodeString&) { return 0; }
int ZOVPrtShapeBuilder::IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString&) { return 0; }

HRESULT ZOVPrtShapeBuilder::IsImplicitBooleanFastRunActivable(const ZOVUnicodeString& iTypeName, int& oActivable) {
  // Either answer is enough: 0 and 1 give 1, and the second query is skipped when the first is not
  // 0.
  oActivable = IsFastRunActivableForTheFeature(iTypeName) ||
               IsFastRunActivableForTheFeatureImplicitBoolean(iTypeName);
  return S_OK;
}
