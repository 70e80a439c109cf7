/*
 * Binds the generic operator manager to a prism feature, which it passes to its base.
 */
#include "ZOVPrtPrismOperatorManager.h"

ZOVPrtPrismOperatorManager::ZOVPrtPrismOperatorManager(const ZOVISpecObject_var& iFeature)
    : ZOVPrtOperatorManager(iFeature) {}

ZOVPrtPrismOperatorManager::~ZOVPrtPrismOperatorManager() = default;
