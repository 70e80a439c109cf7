/*
 * Gives a visibility code for an object listed as a child of a prism. Interface tests on the child
 * come first, and then the prism's own attributes are read and compared with it. Code 0 goes to
 * the child when it is one of the prism's inputs, code 1 when it is not, and code 2 when the
 * parent is no prism at all.
 */
#include "ZOVEPrtPrismSVChildServices.h"

#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecObject.h"

ZOVImplementClass(ZOVEPrtPrismSVChildServices, Implementation, ZOVBaseUnknown, "ZOVNull");
ZOVImplementBOA(ZOVIPrtPrismSVChildServices, ZOVEPrtPrismSVChildServices);
ZOVImplementCreationByName(ZOVEPrtPrismSVChildServices);

namespace {
bool Answers(ZOVBaseUnknown* iObject, ZOVMetaClass* iInterface) {
  return ZOVSpecObject::Answers(iObject, iInterface->IsA());
}

// A pad or pocket: answers the prism interface or is of the prism's start-up type.
bool IsAPrism(ZOVISpecObject* iFeature) {
  return ZOVSpecObject::Answers(iFeature, "ZOVIPrism") || iFeature->IsSubTypeOf(strPrism);
}

// The object the spec object holds under the key (empty when it lacks the attribute or a value).
ZOVBaseUnknown_var ObjectUnder(ZOVBaseUnknown* iObject, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iObject);
  ZOVBaseUnknown_var value;
  if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return value;
  int kind = access->GetAttrKind(iKey);
  // Lists are read at position 1, so a longer list is represented by its first object, while
  // single values are read at index 0. Other attribute kinds give an empty result.
  if (kind == tk_list) {
    if (access->GetListSize(iKey) > 0) value = access->GetObject(iKey, 1);
  } else if (kind == tk_specobject || kind == tk_component) {
    value = access->GetObject(iKey, 0);
  }
  return value;
}
}  // namespace

ZOVEPrtPrismSVChildServices::ZOVEPrtPrismSVChildServices() = default;
ZOVEPrtPrismSVChildServices::~ZOVEPrtPrismSVChildServices() = default;

HRESULT ZOVEPrtPrismSVChildServices::GetChildVisibility(ZOVISpecObject_var& iPrism, int, ZOVBaseUnknown* iChild,
                                                        int& oCode) {
  if (!iChild) return E_FAIL;
  // These two tests do not look at the prism, so such children get their code even when iPrism is
  // null or something else.
  if (Answers(iChild, ZOVIMfBRep::MetaObject())) {
    oCode = 1;
    return S_OK;
  }
  if (Answers(iChild, ZOVIVogParm::MetaObject())) {
    oCode = 0;
    return S_OK;
  }
  if (!iPrism || !IsAPrism(iPrism)) {
    oCode = 2;
    return S_OK;
  }
  ZOVBaseUnknown_var child(iChild);
  ZOVBaseUnknown_var profile = ObjectUnder(iPrism, ZOVKeySetPym::GetKeyPrismProfile());
  ZOVBaseUnknown_var direction = ObjectUnder(iPrism, ZOVKeySetPym::GetKeyPrismDirection());
  ZOVBaseUnknown_var endLimit = ObjectUnder(iPrism, ZOVKeySetPym::GetKeyPrismEndLimit());
  // Goes through the limit just read. When the prism has no end limit, ObjectUnder receives null
  // and returns an empty object, which the comparison below skips.
  ZOVBaseUnknown_var endInit = ObjectUnder(endLimit, ZOVKeySetPym::GetKeySimpleLimitInit());
  ZOVBaseUnknown_var startLimit = ObjectUnder(iPrism, ZOVKeySetPym::GetKeyPrismStartLimit());
  ZOVBaseUnknown_var startInit = ObjectUnder(startLimit, ZOVKeySetPym::GetKeySimpleLimitInit());

  ZOVISpecAttrAccess_var profileAccess(profile.get());
  ZOVISpecAttrKey* elementsKey = ZOVKeySetPym::GetKeyProfileProfileList();
  // A profile may itself hold a list of elements, and a child found in that list counts as an
  // input too. The search goes one level deep.
  if (profileAccess && profileAccess->HasAttribute(elementsKey)) {
    ZOVListValZOVBaseUnknown_var elements;
    profileAccess->ListObjects(elementsKey, elements);
    for (int i = 1; i <= elements.Size(); ++i)
      if (elements[i] && elements[i] == child) {
        oCode = 0;
        return S_OK;
      }
  }
  // Starts from 1 and drops to 0 on a match; unset inputs are skipped.
  oCode = 1;
  for (const ZOVBaseUnknown_var& input : {profile, direction, endLimit, endInit, startLimit, startInit})
    if (input && input == child) oCode = 0;
  return S_OK;
}
