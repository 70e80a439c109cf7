#ifndef ZOVIPrtThreadStandard_h
#define ZOVIPrtThreadStandard_h
// The thread values and standard of a threaded feature: a thread (or tap) or a hole, answered by
// ZOVPrtAdapterThreadStandard and the extension registered on both. Out values
// are cleared first (reals 0, parameters null, type and threaded flag -1); a feature of neither
// kind leaves them cleared.
//
// The part keeps one design table per thread standard in use, on its attribute holder: the list
// "Hole_ListDTable" of the tables and the aggregating list "ListStdTar" of those made from standard
// files. A table is named after its standard; its sheet holds the headings "Nominaldiam", "Pitch",
// "Minordiam" and the standard's designation heading(s) in row 1, one size a row after it (lengths
// as "6mm"). Default standards are "Metric_Thin_Pitch", "Metric_Thick_Pitch" and the standard
// files' names; the other tables are user tables.
#include "ZOVClassMacros.h"
#include "ZOVIDesignTable.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMathPlane.h"
#include "ZOVMathTransformation.h"
#include "ZOVTopology.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogType.h"
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"
#include "ZOVUuid.h"

typedef ZOVListPtr<ZOVMathPlane> ZOVListPtrZOVMathPlane;

#define ZOVIPrtThreadStandard_OPS(X)                                                                       \
  /* Nothing: the part's tables are made from their standard files (CreateUserDesignTable). */          \
  X(void, CreateStandardDesignTable, (const ZOVISpecObject_var& iTable, int iFirst, int iSecond),        \
    (iTable, iFirst, iSecond))                                                                          \
  /* Creates the part's table of the standard iName ("<iName>.xml" of the type "thread") for the file   \
     iPath (may be empty) and adds it to both part lists; nothing when the standard cannot be read. */  \
  X(void, CreateUserDesignTable, (const ZOVUnicodeString& iPath, const ZOVUnicodeString& iName), (iPath, iName)) \
  /* The row of a size: iRow when 1 or more; else by nominal diameter (no designation) or designation   \
     ("M10,5" finds "M10.5"). A row of values (2 or more) gives its label, diameters and pitch (mm).    \
     oRow 0 when none; untouched for a null table. */                                                   \
  X(void, FindValueInDesignTable,                                                                       \
    (const ZOVISpecObject_var& iTable, int iRow, ZOVUnicodeString& ioDesignation, double& ioNominal,     \
     double& ioMinor, double& ioPitch, int& oRow),                                                      \
    (iTable, iRow, ioDesignation, ioNominal, ioMinor, ioPitch, oRow))                                   \
  /* One label per size, appended: its designation, else the heading and the nominal diameter. */      \
  X(void, FindDesignTableListValue, (const ZOVISpecObject_var& iTable, ZOVListValZOVUnicodeString& oLabels), \
    (iTable, oLabels))                                                                                  \
  /* The part's table of that name; null for none and for the name " ". */                              \
  X(void, StoreThreadDesignTable, (const ZOVUnicodeString& iName, ZOVISpecObject_var& oTable), (iName, oTable)) \
  /* The number of user tables; -1 when the part's lists cannot be reached. */                          \
  X(void, GetNumberUserTable, (int& oCount), (oCount))                                                  \
  X(void, GetNameOfLstUserTable, (ZOVListValZOVUnicodeString & oNames), (oNames))                      \
  /* The designation heading of the feature's table; untouched without one. */                          \
  X(void, GetKeyOfThread, (ZOVUnicodeString & oHeading), (oHeading))                                    \
  /* Deletes the part's tables of those names; a table a thread or a hole uses is refused with          \
     "PrtHoleInp10" (its name and the user's), and it and the names after it stay. */                  \
  X(void, RemoveDesignTable, (const ZOVListValZOVUnicodeString& iNames), (iNames))                     \
  /* Deletes one table and its sheet without asking its users. E_FAIL always. */                        \
  X(HRESULT, RemoveDesignTableWithOutCheck, (const ZOVISpecObject_var& iTable), (iTable))               \
  /* oFlag 0: a table's sheet is read from its file once, never linked to it. */                         \
  X(void, LinkPathThreadStandard, (const ZOVISpecObject_var& iTable, int& oFlag), (iTable, oFlag))        \
  /* Points the table at another file of its own standard and reads it again; a file of another         \
     standard is refused with "PrtHoleInp13" and the table is left as it was. */                        \
  X(void, RestorePathThread, (const ZOVISpecObject_var& iTable, const ZOVUnicodeString& iPath), (iTable, iPath)) \
  /* E_FAIL with both units when the table's length unit is not the model's; S_OK otherwise. */        \
  X(HRESULT, CheckStandardUnit,                                                                         \
    (const ZOVISpecObject_var& iTable, ZOVUnicodeString& oTableUnit, ZOVUnicodeString& oCurrentUnit),   \
    (iTable, oTableUnit, oCurrentUnit))                                                                 \
  /* The symbolic representation of a pattern instance (iTransformation places it): the skins and end    \
     ring of the feature's symbolic thread moved there, in oBody, the ring's first face in oFace. For a  \
     hole iObject is the element and iInteger the mode of its symbolic thread; a thread's build flag is  \
     iInteger. S_OK only when a body is made; E_FAIL for an inactive feature. */                       \
  X(HRESULT, GetPatternSymbolicRep,                                                                     \
    (const ZOVMathTransformation& iTransformation, ZOVBody_var& oBody, ZOVFace_var& oFace,              \
     const ZOVBaseUnknown_var& iObject, int iInteger),                                                  \
    (iTransformation, oBody, oFace, iObject, iInteger))                                                 \
  /* The face of the result that carries the thread, appended (B-rep accesses); iSpec is not read.      \
     E_FAIL when none is appended. */                                                                    \
  X(HRESULT, GetBrepForPattern, (const ZOVISpecObject_var& iSpec, ZOVListValZOVBaseUnknown_var& oFaces), \
    (iSpec, oFaces))                                                                                    \
  /* For a drawing: oSide 1 when the feature's own check finds a plane holding the axis (its answer);   \
     oEnd 1 (S_OK) when a plane's normal runs along the axis moved by iTransformation and the feature's \
     placement. An empty list: S_OK, flags untouched. */                                                \
  X(HRESULT, CheckViewPlane,                                                                            \
    (ZOVListPtrZOVMathPlane & iPlanes, const ZOVMathTransformation& iTransformation, unsigned char& oSide, \
     unsigned char& oEnd),                                                                              \
    (iPlanes, iTransformation, oSide, oEnd))                                                            \
  /* oThreaded 1 for a thread, for a hole 1 when its thread type is 1, else 0; S_OK; E_FAIL (-1) for      \
     a feature of neither kind. */                                                                         \
  X(HRESULT, IsElementThreaded, (int& oThreaded), (oThreaded))                                            \
  X(void, GetThreadDiameter, (double& oDiameter), (oDiameter))                                            \
  X(void, GetThreadDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                                  \
  /* The diameter of the thread's line in drawings: a hole's thread diameter (a tapered hole's at its    \
     top), a tap's diameter, a shaft thread's minor diameter (its table's, else 0.9 of the diameter).    \
     E_FAIL for a feature of neither kind. */                                                            \
  X(HRESULT, GetSymbolicThreadDiamForDrawing, (double& oValue), (oValue))                                 \
  X(void, GetThreadDepth, (double& oDepth), (oDepth))                                                     \
  X(void, GetThreadDepth, (ZOVIVogParm_var & oDepth), (oDepth))                                           \
  /* 0 a thread on a shaft, 1 a tap or a hole. */                                                          \
  X(void, GetType, (int& oType), (oType))                                                                 \
  /* The thread standard files: entry names, paths (directory "/" name, one per file, so a name's        \
     position gives its path) and names without extension, appended. E_FAIL always: callers read the     \
     lists. */                                                                                             \
  X(HRESULT, GetListOfStandardFiles,                                                                       \
    (ZOVListValZOVUnicodeString & oFiles, ZOVListValZOVUnicodeString & oPaths, ZOVListValZOVUnicodeString & oNames), \
    (oFiles, oPaths, oNames))                                                                              \
  /* oFlag 1 when the table is a default standard that only this feature's kind uses once; the table    \
     then leaves the part's lists when this feature is that user (it is not deleted). E_FAIL always. */ \
  X(HRESULT, CleanDefaultStandardInPart, (const ZOVISpecObject_var& iTable, unsigned char& oFlag), (iTable, oFlag)) \
  /* The description: the parameter's text, else (a threaded feature without one) the description of    \
     its table's row of its diameter. */                                                                   \
  X(void, GetThreadDescription, (ZOVUnicodeString & oText), (oText))                                      \
  X(void, GetThreadDescription, (ZOVIVogParm_var & oParm), (oParm))                                       \
  /* S_OK when the feature's table carries designations, else E_FAIL. */                                  \
  X(HRESULT, HasSpecificDescription, (), ())                                                              \
  /* The transformations that the features after the feature (or after the pattern it lies in) apply   \
     to its body, composed onto ioTransformation, and that body; E_FAIL always: callers read them. */    \
  X(HRESULT, RetrieveFeatureTransformationAndTool,                                                       \
    (ZOVMathTransformation & ioTransformation, ZOVIMechanicalTool_var & oTool), (ioTransformation, oTool))  \
  /* S_OK when drawings show the feature's description, else E_FAIL. */                                   \
  X(HRESULT, DisplayInDraftingWithDescription, (), ())                                                    \
  /* 1 when the part holds the table of that file's standard (oName: the file's name without            \
     extension), else 0. */                                                                                \
  X(int, CheckExistenceOfUserStandardThread, (const ZOVUnicodeString& iPath, ZOVUnicodeString& oName), (iPath, oName)) \
  /* Points every aggregated table of that name at the file iPath and reads it again. */                  \
  X(void, ReplaceDesignTable, (const ZOVUnicodeString& iPath, const ZOVUnicodeString& iName), (iPath, iName)) \
  /* 1 for a design table whose sheet has at least 3 columns. */                                          \
  X(int, IsUserStandardTableValid, (const ZOVISpecObject_var& iTable), (iTable))                          \
  X(HRESULT, UnsetThreadDescription, (), ())                                                              \
  X(void, GetThreadPitch, (double& oPitch), (oPitch))                                                     \
  X(void, GetThreadPitch, (ZOVIVogParm_var & oPitch), (oPitch))                                           \
  /* The identifier of the feature's thread texture: stored, read (a new object the caller deletes,      \
     null when none) and erased. E_FAIL / null for a feature of neither kind. */                           \
  X(HRESULT, SetUuid, (const ZOVUuid* iId), (iId))                                                        \
  X(ZOVUuid*, GetUuid, (), ())                                                                            \
  X(HRESULT, ResetUuid, (), ())                                                                           \
  /* After a copy into this part: the feature takes this part's table of the same standard, made from   \
     its standard file (or the copied table's file) when the part lacks it. */                            \
  X(void, RerouteThreadStandardInNewPart, (const ZOVISpecObject_var& iTable), (iTable))                   \
  /* A description holding the size alone ("M6") on a metric default table becomes the table's label    \
     of that size and the feature's pitch ("M6x1"). */                                                     \
  X(void, RerouteMetricStandardCreatedBeforeYorl, (), ())                                                 \
  /* The feature's standard table (null to remove). */                                                    \
  X(void, SetStandardTable, (const ZOVISpecObject_var& iTable), (iTable))                                 \
  X(void, GetStandardTable, (ZOVISpecObject_var & oTable), (oTable))                                      \
  X(void, SetThreadDescription, (const ZOVUnicodeString& iText), (iText))                                 \
  /* A cell as a length in mm ("," read as "."); oValue untouched without table or magnitude. */           \
  X(void, FindDesignTableCellValue,                                                                       \
    (const ZOVIDesignTable_var& iTable, ZOVIVogMagnitude* iMagnitude, int iRow, int iColumn, double& oValue), \
    (iTable, iMagnitude, iRow, iColumn, oValue))
#define ZOVIPrtThreadStandard_ALLOPS(X) ZOVIPrtThreadStandard_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadStandard, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThreadStandard_OPS, "")

#endif
