#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIInertiaFtrContribution.h"

ZOVImplementAbstractClass(ZOVInertiaFtrContributionAdaptor, BOAImplementation, ZOVIInertiaFtrContribution, nullptr);

ZOVInertiaFtrContributionAdaptor::ZOVInertiaFtrContributionAdaptor() = default;
ZOVInertiaFtrContributionAdaptor::~ZOVInertiaFtrContributionAdaptor() = default;
HRESULT ZOVInertiaFtrContributionAdaptor::GetContribution(double*) { return E_FAIL; }
