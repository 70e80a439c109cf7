// Creation of threads and taps.
#include "ZOVPrtFThread.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtThread.h"
#include "ZOVIThread.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"

namespace {

// The range-and-step object of the parameter, made when it has none: from 0 (inclusive) without
// an upper bound, by steps of the given size.
void SetRangeAndStep(const ZOVIVogParmFactory_var& iFactory, const ZOVIVogParm_var& iParm, double iStep) {
  ZOVIParmManipulator_var range = iParm->GetManipulator();
  // A manipulator the parameter already has is kept, but its bounds and step are replaced below.
  if (!range) {
    range = iFactory->CreateParmManipulator();
    iParm->SetManipulator(range.get());
  }
  // The second 0.0 is no limit, because its bound kind is ZOVVogBoundNone.
  range->SetBounds(0.0, ZOVVogBoundInclusive, 0.0, ZOVVogBoundNone);
  range->SetStep(iStep);
}

// A parameter that is not in use (its boolean state false).
void SetNotInUse(const ZOVIVogParm_var& iParm) { iParm->SetSecondaryState(3); }

// A holder value: read when the holder keeps one, the attribute added (without value) when the
// holder lacks it. True when the holder had the attribute.
template <class T>
bool ReadHolder(const ZOVISpecObject_var& iHolder, const ZOVISpecAttrAccess_var& iAccess, const char* iName, int iKind,
                T& ioValue);

// Null covers two cases: the name gives no key, or it gives a key whose attribute the holder does
// not have.
ZOVISpecAttrKey* FindHolderKey(const ZOVISpecAttrAccess_var& iAccess, const char* iName) {
  ZOVISpecAttrKey* key = iAccess->GetAttrKey(iName);
  return key && iAccess->HasAttribute(key) ? key : nullptr;
}

// These overloads let ReadHolder pick the getter from the type of its output variable. The iKind
// passed along must therefore fit that type, such as tk_double with a double, since the compiler
// does not check the pair.
void ReadValue(const ZOVISpecAttrAccess_var& a, ZOVISpecAttrKey* k, double& v) { a->GetDoubleValue(k, v, 0); }
void ReadValue(const ZOVISpecAttrAccess_var& a, ZOVISpecAttrKey* k, int& v) { a->GetIntegerValue(k, v, 0); }
void ReadValue(const ZOVISpecAttrAccess_var& a, ZOVISpecAttrKey* k, ZOVUnicodeString& v) { a->GetStringValue(k, v, 0); }
void ReadValue(const ZOVISpecAttrAccess_var& a, ZOVISpecAttrKey* k, ZOVISpecObject_var& v) { v = a->GetSpecObject(k, 0); }

template <class T>
bool ReadHolder(const ZOVISpecObject_var& iHolder, const ZOVISpecAttrAccess_var& iAccess, const char* iName, int iKind,
                T& ioValue) {
  // There are three outcomes. A missing attribute is added and false is returned; an attribute
  // without a value returns true; in both cases ioValue keeps what the caller put in. Only an
  // attribute with a value overwrites it. Once added, an attribute still without a value gives
  // true on the next call, with the default unchanged.
  ZOVISpecAttrKey* key = FindHolderKey(iAccess, iName);
  if (!key) {
    iHolder->AddAttribute(iName, iKind, sp_NEUTRAL);
    return false;
  }
  if (iAccess->TestAttributeValue(key)) ReadValue(iAccess, key, ioValue);
  return true;
}

// The text shown for the standard: the table's name, the two metric pitch tables under the names
// of their standards, "No_Std" without a table.
ZOVUnicodeString StandardTypeText(const ZOVISpecObject_var& iTable) {
  const ZOVListVal<ZOVUnicodeString> none;
  const ZOVUnicodeString noStandard = ZOVMsgCatalog::BuildMessage("PymNLS", "No_Std", none, "No_Std");
  const ZOVUnicodeString thin = ZOVMsgCatalog::BuildMessage("PymNLS", "Metric_Thin", none, "Metric_Thin");
  const ZOVUnicodeString thick = ZOVMsgCatalog::BuildMessage("PymNLS", "Metric_Thick", none, "Metric_Thick");
  ZOVUnicodeString text = noStandard;
  if (iTable) text = iTable->GetName();
  // The comparison uses the table's own name, not the translated text. A table named
  // Metric_Thin_Pitch shows the Metric_Thin message, while a table with any other name outside
  // this pair shows that name as it is.
  if (text == ZOVUnicodeString("Metric_Thin_Pitch"))
    text = thin;
  else if (text == ZOVUnicodeString("Metric_Thick_Pitch"))
    text = thick;
  return text;
}

}  // namespace

ZOVISpecObject_var ZOVPrtFThread::CreateThreadStartUp(ZOVIContainer_var iContainer) {
  return LookUpStartUp(iContainer, strThread);
}

// The thread is placed in the procedural view, gets its configuration data and is deactivated
// before CreateThread writes any input. MakeShell does the last two steps at the end instead.
ZOVISpecObject_var ZOVPrtFThread::Instanciate(ZOVIContainer_var iContainer) {
  ZOVISpecObject_var thread = ZOVPrtFBase::Instanciate(iContainer, strThread);
  if (!thread) return thread;
  // The current position of the current body; a thread without procedural view throws here.
  ZOVIPrtProceduralView_var(thread.get())->InsertInProceduralView(NULL_var);
  ZOVMfAlgoConfigServices::CreateConfigurationData(thread.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(thread.get());
  return thread;
}

// Looks for defaults on the part's attribute holder and falls back on fixed values. It is not a
// pure read: attributes the holder lacks are added to it, without value, for later use.
void ZOVPrtFThread::_GetDefaultValues(ZOVIContainer_var iContainer, double& oDiameter, double& oDepth, double& oPitch,
                                      int& oSense, ZOVISpecObject_var& oStandardTable,
                                      ZOVUnicodeString& oDescription) {
  const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  // All outputs are set before the holder is looked up, so the early return below still leaves
  // usable values: 11, 10 and 1 at scale 1. Values read from the holder replace these as they are,
  // with no scaling, so a stored diameter of 8 gives 8 at any scale.
  oDiameter = 11.0 * s;
  oDepth = 10.0 * s;
  oPitch = 1.0 * s;
  oSense = 0;
  oStandardTable = NULL_var;
  oDescription = ZOVUnicodeString();
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  ZOVISpecObject_var holder = part ? part->GetAttributeHolder() : ZOVISpecObject_var();
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access) return;
  ReadHolder(holder, access, strThread_Thdepth, tk_double, oDepth);
  ReadHolder(holder, access, strThread_Thdiameter, tk_double, oDiameter);
  ReadHolder(holder, access, strThread_Thpas, tk_double, oPitch);
  ReadHolder(holder, access, strThread_Thsens, tk_integer, oSense);
  ReadHolder(holder, access, strThread_Standardtable, tk_specobject, oStandardTable);
  // The table has to be read before this line, because a description is kept only if there is a
  // table.
  if (ReadHolder(holder, access, strThread_THDescription, tk_string, oDescription) && !oStandardTable)
    oDescription = ZOVUnicodeString();
  // Table and description survive only as a pair. A table without a description is dropped here,
  // and a description without a table was emptied above, so the caller gets both or neither.
  if (oDescription.GetLengthInChar() == 0) oStandardTable = NULL_var;
}

ZOVISpecObject_var ZOVPrtFThread::CreateThread(ZOVIContainer_var iContainer, ZOVISpecObject_var iSupport,
                                               ZOVISpecObject_var iLimit) {
  // An error goes on unchanged; what was made before it stays.
  ZOVISpecObject_var thread = Instanciate(iContainer);
  if (!thread) return thread;
  ZOVIDescendants_var children(thread.get());
  ZOVISpecAttrAccess_var access(thread.get());

  // The attribute is written even for a null support, but the child link is made only for a real
  // one. The limit follows the same rule.
  access->SetSpecObject(ZOVKeySetPym::GetKeyThreadFaceSupport(), iSupport.get(), 0);
  if (children && iSupport) children->AddChild(iSupport);
  access->SetSpecObject(ZOVKeySetPym::GetKeyThreadFaceLimit(), iLimit.get(), 0);
  if (children && iLimit) children->AddChild(iLimit);

  double diameter = 0.0, depth = 0.0, pitch = 0.0;
  int sense = 0;
  ZOVISpecObject_var table;
  ZOVUnicodeString description;
  _GetDefaultValues(iContainer, diameter, depth, pitch, sense, table, description);

  access->SetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), sense, 0);
  access->SetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), 0, 0);
  access->SetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), -1, 0);
  if (ZOVIThread_var itf{thread.get()}) itf->SetBottomType(0);
  // The explicit polarity is a flag held as an integer.
  if (access) access->SetInteger(ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity(), 0, 0);

  ZOVISpecAttrKey* tableKey = ZOVKeySetPym::GetKeyThreadStandardTable();
  // The thread may lack this attribute, so it is added under the key's own name before it is
  // written.
  if (!access->HasAttribute(tableKey)) thread->AddAttribute(tableKey->GetName(), tk_specobject, sp_NEUTRAL);
  access->SetSpecObject(tableKey, table.get(), 0);

  ZOVIVogParmFactory_var parms(iContainer.get());
  const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  auto addChild = [&](const ZOVIVogParm_var& iParm) { children->AddChild(ZOVISpecObject_var(iParm.get())); };

  // One row for each length that has a value of its own. The last column marks those that a
  // standard table fixes: with a table, diameter and pitch become read-only while depth stays
  // editable; without one, all three can be edited.
  const struct {
    const char* name;
    ZOVISpecAttrKey* key;
    double value;
    bool readOnlyWithStandard;
  } valued[] = {
      {strDiameter, ZOVKeySetPym::GetKeyThreadDiameter(), diameter, true},
      {strDepth, ZOVKeySetPym::GetKeyThreadDepth(), depth, false},
      {strPitch, ZOVKeySetPym::GetKeyThreadPitch(), pitch, true},
  };
  for (const auto& v : valued) {
    ZOVIVogParm_var parm = parms->CreateLength(v.name, 1.0 * s);
    // The length was created at one scale unit; the default found above replaces that here. At
    // scale 1 without holder values, the diameter is created at 1 and then stored as 11.
    ZOVIParmAsStored_var(parm.get())->ValuateStored(v.value);
    access->SetSpecObject(v.key, parm.get(), 0);
    addChild(parm);
    SetRangeAndStep(parms, parm, 1.0 * s);
    if (v.readOnlyWithStandard && table) parm->SetAccessLevel(ZOVVogAccessReadOnly);
  }
  // The support lengths get no value from the defaults. They keep their creation value of one
  // scale unit and are marked as not in use.
  for (const auto& support : {std::make_pair(strSupportDiameter, ZOVKeySetPym::GetKeyThreadSupportDiameter()),
                              std::make_pair(strSupportDepth, ZOVKeySetPym::GetKeyThreadSupportDepth())}) {
    ZOVIVogParm_var parm = parms->CreateLength(support.first, 1.0 * s);
    SetNotInUse(parm);
    access->SetSpecObject(support.second, parm.get(), 0);
    addChild(parm);
    SetRangeAndStep(parms, parm, 1.0 * s);
  }

  // Text and flag parameters live in their attributes (the attribute holds the value).
  ZOVISpecAttrKey* descriptionKey = ZOVKeySetPym::GetKeyThreadThreadDescription();
  // The string is written first, because the parameter made next is built on this attribute.
  access->SetString(descriptionKey, description, 0);
  if (ZOVIVogParm_var parm = ZOVVog_MakeParm(strThreadDescription, access.get(), descriptionKey,
                                             ZOVParmDictionary::StringType())) {
    access->SetAttributeFlag(descriptionKey, 1);
    // The lock works the other way round from diameter and pitch: the description is read-only
    // when there is no table, and editable when there is one.
    if (!table) parm->SetAccessLevel(ZOVVogAccessReadOnly);
  }

  const ZOVUnicodeString standardType = StandardTypeText(table);
  if (parms && access) {
    ZOVISpecAttrKey* typeKey = ZOVKeySetPym::GetKeyThreadStandardType();
    access->SetString(typeKey, standardType, 0);
    ZOVVog_MakeParm(strStandardType, access.get(), typeKey, ZOVParmDictionary::StringType());
  }

  // The length is created at 0 and must be attached to the thread before UpdateInternalDiameter
  // runs, since that call receives only the table and the diameter, not this parameter.
  ZOVIVogParm_var internal = parms ? parms->CreateLength(strInternalDiameter, 0.0) : ZOVIVogParm_var();
  if (internal) {
    if (access) access->SetSpecObject(ZOVKeySetPym::GetKeyThreadInternalDiameter(), internal.get(), 0);
    if (children) addChild(internal);
  }
  // Sets the internal diameter's stored value from the standard.
  if (ZOVIPrtThread_var prt{thread.get()}) prt->UpdateInternalDiameter(table, diameter);
  // Locked for users with or without a table, once the update has been made.
  if (internal) internal->SetAccessLevel(ZOVVogAccessReadOnly);

  if (parms && access) {
    ZOVISpecAttrKey* sideKey = ZOVKeySetPym::GetKeyThreadRotationSide();
    // The parameter is a boolean, so any nonzero sense becomes 1. A holder value of 2 would be
    // kept as 2 in the SensThread attribute above but give 1 here.
    access->SetInteger(sideKey, sense != 0 ? 1 : 0, 0);
    ZOVVog_MakeParm(strRotationSide, access.get(), sideKey, ZOVParmDictionary::BooleanType());
  }

  // Comes last, when the parameters of the thread have been made and attached.
  if (ZOVIParmRestore_var restore{thread.get()}) restore->RestoreParameters();
  return thread;
}
