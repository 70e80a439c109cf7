#ifndef ZOVPrtHoleStandardSheets_h
#define ZOVPrtHoleStandardSheets_h
// Hole standards held as design tables of the part. A table's sheet has one layout per hole type:
// row 1 the parameter headings (columns 1 to n) and the option cells (n+1 thread "Yes"/"No", n+2
// and n+3 the length and angle unit texts, n+4 "V-BOTTOM"/"FLAT", n+5 "Yes_MainDepth", n+6
// "Yes_ThreadDepth", n+7 the thread-description heading, n+8 "Yes_ThreadDescription"); row r+1
// the r-th size. Real values are written "%g" followed by their unit text, integers "%d".
// n is 7, 9, 9, 11, 10 for the simple, tapered, counterbored, countersunk and counterdrilled
// types; sheets of an older layout (12, 13, 14, 15, 15 columns) have n = 6, 7, 8, 9, 9.
//
// Statuses: S_OK (0) or E_FAIL. A hole refers to its geometric standard's design table through its
// "GeometricStandard" attribute (ZOVPrtHoleGeometricStandardTable).
#include "ZOVIDesignTable.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogType.h"
#include "ZOVStdServices.h"
#include "ZOVUnicodeString.h"

// --- Sheets

ZOV_EXPORT HRESULT FindSimpleHoleNbParm(int& oNb);
ZOV_EXPORT HRESULT FindTaperedHoleNbParm(int& oNb);
ZOV_EXPORT HRESULT FindCounterBoredHoleNbParm(int& oNb);
ZOV_EXPORT HRESULT FindCounterSunkHoleNbParm(int& oNb);
ZOV_EXPORT HRESULT FindCounterDrilledHoleNbParm(int& oNb);

// Row 1's headings of the type (columns 1 to n, n+7, and 19, 20 for the counterdrilled type); n
// set. E_FAIL for a null sheet.
ZOV_EXPORT HRESULT CreateSimpleHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb);
ZOV_EXPORT HRESULT CreateTaperedHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb);
ZOV_EXPORT HRESULT CreateCounterboredHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb);
ZOV_EXPORT HRESULT CreateCountersunkHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb);
ZOV_EXPORT HRESULT CreateCounterdrilledHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb);

// The sheet column of a standard file's column for the type; 0 when the type does not store it.
ZOV_EXPORT HRESULT RetreiveIndiceOfColumToStore(int& iHoleType, ZOVUnicodeString& iFileColumn, int& oColumn);
// The unit text of a real value of the file column: the angle unit for the type's angle columns,
// else the length unit; a type outside 0 to 4 leaves ioUnit.
ZOV_EXPORT HRESULT ManageUnitForSheetCreation(int& iHoleType, ZOVUnicodeString& iFileColumn,
                                              ZOVUnicodeString& iLengthUnit, ZOVUnicodeString& iAngleUnit,
                                              ZOVUnicodeString& ioUnit);
// Builds into a new sheet of the factory the standard of key "<type>:<name>" read through the
// manager. E_FAIL for a null factory or manager or when no sheet is made; S_OK otherwise, also for
// a standard the manager cannot give (the sheet then holds row 1 only).
ZOV_EXPORT HRESULT CreateHoleStandardSheet(int& iHoleType, ZOVIVogRelationFactory_var& iFactory,
                                           ZOVIStandardManager_var& iManager, ZOVUnicodeString& iPath,
                                           ZOVUnicodeString& iStandardKey, ZOVIVogSheet_var& oSheet);

// --- Queries on a hole's standard (flags 0 first, 1 when the option cell says so)

ZOV_EXPORT HRESULT IsThreadStandardIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag);
ZOV_EXPORT HRESULT IsBottomAngleIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag);
ZOV_EXPORT HRESULT IsMainDepthIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag);
ZOV_EXPORT HRESULT IsThreadDepthIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag);
ZOV_EXPORT HRESULT IsThreadDescriptionIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag);
ZOV_EXPORT HRESULT IsThreadDescriptionIncludedInStandard(ZOVISpecObject_var& iTable, int& iHoleType, int& oFlag);
// n of the hole's type and of its standard's layout (the current one without standard).
ZOV_EXPORT HRESULT FindHoleNbParm(ZOVISpecObject_var& iHole, int& oNb);
ZOV_EXPORT HRESULT IsStandardCreatedBefore2014level(ZOVISpecObject_var& iHole, unsigned char& oOldLayout);
ZOV_EXPORT HRESULT FindCSModeInHoleStandard(ZOVISpecObject_var& iHole, int& oMode);
ZOV_EXPORT HRESULT FindCDModeInHoleStandard(ZOVISpecObject_var& iHole, int& oMode);
// The sizes' descriptions (column 1 of rows 2 on); the type is not used.
ZOV_EXPORT HRESULT GetListOfDescriptionForStandard(ZOVISpecObject_var& iTable, int& iHoleType,
                                                   ZOVListValZOVUnicodeString& oDescriptions);
// The standard's unit texts (row 1, n+2 and n+3) against the symbols of the current units of the
// hole's model; a flag is set when both texts of a kind are non-empty and differ. Always E_FAIL.
ZOV_EXPORT HRESULT CheckGeometricStandardUnit(ZOVISpecObject_var& iHole, ZOVISpecObject_var& iTable,
                                              ZOVUnicodeString& oStandardLengthUnit,
                                              ZOVUnicodeString& oStandardAngleUnit,
                                              ZOVUnicodeString& oCurrentLengthUnit,
                                              ZOVUnicodeString& oCurrentAngleUnit, unsigned char& oLengthDiffers,
                                              unsigned char& oAngleDiffers);

// --- Applying a size

// The size of that description of the hole's standard table written into the hole, for the type:
// the valuation of the type and of the table's layout. E_FAIL for a null hole, a hole without
// standard and a description the standard does not list; S_OK otherwise.
ZOV_EXPORT HRESULT ValuateHoleParametersWithStandardTable(ZOVISpecObject_var& iHole, int& iHoleType,
                                                          ZOVUnicodeString& iDescription);
// Option appliers of row 1 (n the layout's number of parameters).
ZOV_EXPORT void ManageBottomOptionValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb,
                                         double& iBottomAngle);
ZOV_EXPORT void ManageDiamDepthValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb,
                                      double& iDiameter, double& iDepth);
ZOV_EXPORT void ManageThreadOptionValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb,
                                         double& iThreadDiameter, double& iThreadDepth, double& iPitch,
                                         ZOVUnicodeString& iThreadDescription);
// A cell read as a value of the magnitude: in the current unit of the table's model, else in mm
// (the magnitude's SI value times 1000). A cell that reads as no value leaves ioValue. Always 0.
ZOV_EXPORT HRESULT FindDesignTableCellValue(ZOVIDesignTable_var& iTable, ZOVIVogMagnitude_var& iMagnitude, int& iRow,
                                            int& iColumn, unsigned char& iToCurrentUnit, double& ioValue);
// ioValue times 180/pi when the magnitude's current unit for the context is no degree unit.
ZOV_EXPORT void ConvertAngleValueIfRequire(ZOVIVogMagnitude_var& iMagnitude, double& ioValue,
                                           ZOVBaseUnknown_var& iContext);
// Decimal commas to points.
ZOV_EXPORT void SwitchVirgToPoint(ZOVUnicodeString& ioText);

// The valuations of one size (ioIndex: the size's position from 1, the sheet row on return).
#define ZOV_HOLE_VALUATIONS(X)                                                                      \
  X(ValuateSimpleHoleParametersWithStandard) X(ValuateTaperedHoleParametersWithStandard)           \
  X(ValuateCounterBoredHoleParametersWithStandard) X(ValuateCounterSunkHoleParametersWithStandard) \
  X(ValuateCounterDrilledHoleParametersWithStandard) X(ValuateSimpleHoleParametersWithStandardBefore2014) \
  X(ValuateTaperedHoleParametersWithStandardBefore2014)                                             \
  X(ValuateCounterBoredHoleParametersWithStandardBefore2014)                                        \
  X(ValuateCounterSunkHoleParametersWithStandardBefore2014)                                         \
  X(ValuateCounterDrilledHoleParametersWithStandardBefore2014)
#define ZOV_DECLARE_HOLE_VALUATION(name) \
  ZOV_EXPORT HRESULT name(ZOVISpecObject_var& iHole, ZOVISpecObject_var& iStandard, int& ioIndex);
ZOV_HOLE_VALUATIONS(ZOV_DECLARE_HOLE_VALUATION)
#undef ZOV_DECLARE_HOLE_VALUATION

// --- Standard files and their storage in the part

// The standard files of the type (appended; paths for those found through the environment). The
// status is E_FAIL in every case.
ZOV_EXPORT HRESULT GetListOfStandardFiles(int& iHoleType, ZOVListValZOVUnicodeString& ioFiles,
                                          ZOVListValZOVUnicodeString& ioPaths);
// Searches a ";"-separated directory list (mode 0 default standards, 1 collections). A name
// holding "/", "\" or ".." is not read. Always 0.
ZOV_EXPORT HRESULT RetrieveStandardFiles(ZOVUnicodeString iTypeName, ZOVUnicodeString& ioDirectories, int& iMode,
                                         ZOVListValZOVUnicodeString& ioFiles, ZOVListValZOVUnicodeString& ioPaths);
ZOV_EXPORT HRESULT RemoveFileExtensions(ZOVListValZOVUnicodeString& iNames, ZOVListValZOVUnicodeString& ioStems);
ZOV_EXPORT HRESULT GetNamesOfHoleStandard(int& iHoleType, ZOVListValZOVUnicodeString& ioNames);
// The design table of the standard in the part of the feature, registered and aggregated there.
// E_FAIL for a null feature, and, iPath empty, for a name that is no standard of the type (or a
// refused name); S_OK otherwise, also when no table could be made (oTable null).
ZOV_EXPORT HRESULT CreateUserDesignTable(ZOVISpecObject_var& iFeature, int& iHoleType, ZOVUnicodeString& ioPath,
                                         ZOVUnicodeString& iStandardName, ZOVISpecObject_var& oTable);
ZOV_EXPORT HRESULT ReturnGeomDesignTableList(ZOVISpecObject_var& iFeature, ZOVISpecAttribute_var& oList);
ZOV_EXPORT HRESULT ReturnGeomDesignTableListExistinginData(ZOVISpecObject_var& iFeature, ZOVISpecAttribute_var& oList);
ZOV_EXPORT HRESULT AgregationOfGeomDesignTable(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable);
ZOV_EXPORT HRESULT RemoveAgregationOfGeomDesignTable(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable);
ZOV_EXPORT HRESULT IsStandardAlreadyStoredInData(ZOVISpecObject_var& iFeature, ZOVUnicodeString& iStandardName,
                                                 ZOVISpecObject_var& oTable, unsigned char& oFound);
ZOV_EXPORT HRESULT IsStandardAlreadyStoredOnFeature(ZOVISpecObject_var& iHole, ZOVUnicodeString& iStandardName,
                                                    unsigned char& oFound);
// Detaches a default standard's table that only the feature uses. E_FAIL in every case.
ZOV_EXPORT HRESULT CleanDefaultGeomStandardInPart(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iTable,
                                                  unsigned char& oIsDefault);
ZOV_EXPORT HRESULT DestroyStandardTable(ZOVISpecObject_var& iTable);
// Takes the standard away from the hole (standard, description, thread).
ZOV_EXPORT HRESULT ResetHoleModelGeometricStandard(ZOVISpecObject_var& iHole);

// The design table the hole refers to as its geometric standard; null when none.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtHoleGeometricStandardTable(const ZOVISpecObject_var& iHole);
// The part's table of the standard of that name, stored there (CreateUserDesignTable) when it is not
// yet; null for a non-hole, an empty name or a standard that cannot be read.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtHoleStandardTableNamed(const ZOVISpecObject_var& iHole,
                                                           const ZOVUnicodeString& iName);

#endif
