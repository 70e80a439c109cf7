#ifndef ZOVThreadStandardTable_h
#define ZOVThreadStandardTable_h
// The sizes of a thread standard: a standard file of the standard type "thread" read through the
// platform's standard manager. Its table element (name holding "Values") gives one size per row, its
// columns in order being the nominal diameter, the pitch, the minor diameter and the designation;
// its key element (name holding "Key") one or two headings (the designation's, then
// "DESC_IN_DRAFTING" when drawings show the description); its unit element (name holding "Unit")
// the length unit.
//
// Rows are counted as in the standard's sheet: row 1 holds the headings, size i is row i + 1.
#include <string>
#include <vector>

#include "ZOVUnicodeString.h"

struct ZOVThreadSize {
  double nominal = 0.0;
  double pitch = 0.0;
  double minor = 0.0;
  ZOVUnicodeString designation;
};

class ZOV_EXPORT ZOVThreadStandardTable {
 public:
  // Reads the standard iName ("<iName>.xml" of the type "thread"). E_FAIL with a diagnostic for a
  // refused, missing or malformed file, or a table with fewer than three columns; the table is then
  // empty.
  HRESULT Load(const ZOVUnicodeString& iName);

  const ZOVUnicodeString& GetName() const { return _name; }
  const ZOVUnicodeString& GetUnit() const { return _unit; }
  const std::string& GetDiagnostic() const { return _why; }
  int GetNbSizes() const { return (int)_sizes.size(); }
  // Size iIndex from 1 (null outside).
  const ZOVThreadSize* GetSize(int iIndex) const;
  // Heading of the designation column (empty without key element).
  const ZOVUnicodeString& GetHeading() const { return _headings[0]; }
  const ZOVUnicodeString& GetSecondHeading() const { return _headings[1]; }
  // Columns of the standard's table read: 3 without designations, else 4.
  int GetNbColumns() const { return _columns; }
  // 1 when the second heading asks drawings to show the description.
  int DisplaysDescription() const { return _headings[1] == "DESC_IN_DRAFTING" ? 1 : 0; }
  // 1 when the sizes carry designations (the first size has one).
  int HasSpecificDescription() const { return !_sizes.empty() && !_sizes[0].designation.IsNull() ? 1 : 0; }

  // Takes the sizes of another source (a design table made from a standard): name, headings and
  // sizes replace the table's; the unit is left empty.
  void Assign(const ZOVUnicodeString& iName, const ZOVUnicodeString& iHeading,
              const ZOVUnicodeString& iSecondHeading, const std::vector<ZOVThreadSize>& iSizes, int iNbColumns);

  // One label per size (appended): its designation, or the heading followed by the nominal diameter
  // ("%g") when it has none.
  void GetLabels(std::vector<ZOVUnicodeString>& oLabels) const;

  // The row of a size: iRow when it is 1 or more; else, without designation, the first size whose
  // nominal diameter matches ioNominal (when not 0); else the first whose label is the designation
  // or the designation with its decimal separator swapped ("M10,5" finds "M10.5"). Values match
  // within iTolerance. A size found (row 2 or more) writes its label, nominal and minor diameters and
  // pitch into the outputs. Returns the row, 0 when none.
  int FindValue(int iRow, ZOVUnicodeString& ioDesignation, double& ioNominal, double& ioMinor, double& ioPitch,
                double iTolerance) const;

  // The label of the size whose nominal diameter matches iDiameter within iTolerance; empty when none.
  ZOVUnicodeString DescriptionOfDiameter(double iDiameter, double iTolerance) const;

  // The thread standards available: the ".xml" files of the standard type "thread", by name without
  // extension, appended in the platform's order.
  static void ListStandards(std::vector<ZOVUnicodeString>& oNames);

 private:
  ZOVUnicodeString _name, _unit;
  ZOVUnicodeString _headings[2];
  std::vector<ZOVThreadSize> _sizes;
  int _columns = 0;
  std::string _why;
};

#endif
