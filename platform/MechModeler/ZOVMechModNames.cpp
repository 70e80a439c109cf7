#include "ZOVMechModNames.h"

#define ZOV_DEFINE_MECHMOD_NAME(n, text) const char n[] = text;
ZOV_MECHMOD_STARTUP_NAMES(ZOV_DEFINE_MECHMOD_NAME)
#undef ZOV_DEFINE_MECHMOD_NAME

const char MaFtrList[] = "_FtrList";
const char MaResultOUT[] = "ResultOUT";
const char MaResultIN[] = "ResultIN";
const char MaActivity[] = "Activity";
const char MaBody[] = "Body";
const char MaConfiguration[] = "_SoftConfig";
const char MaSolidDeactivateWithResult[] = "_SolidDeactivateWithResult";

const char PrtAdd[] = "PrtAdd";
const char PrtRemove[] = "PrtRemove";
const char PrtAssemble[] = "PrtAssemble";
const char PrtNone[] = "None";
