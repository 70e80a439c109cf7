/*
 * Keeps the container as a plain pointer, adding no reference, and wraps it in a handle on each
 * GetContainer call.
 */
#include "ZOVIContainer.h"
#include "ZOVIDimProvider.h"

ZOVDimLiteProvider::ZOVDimLiteProvider(ZOVIContainer* iContainer) : _container(iContainer) {}
ZOVDimLiteProvider::~ZOVDimLiteProvider() = default;
ZOVIContainer_var ZOVDimLiteProvider::GetContainer() { return ZOVIContainer_var(_container); }

HRESULT ZOVDimLiteProvider::RemoveDimension(const ZOVISpecObject_var&, const ZOVISpecObject_var&) { return S_OK; }
