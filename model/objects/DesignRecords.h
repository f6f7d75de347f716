#pragma once

#include <iosfwd>
#include <string>

// The object records of a design file, behind its header, key block and landscape record.

// One record per object of TheObjectList, in list order, numbered from 0. At the first object
// whose record fails, an error box names its id and nothing more is written.
bool WriteObjectRecords(std::ostream& out);

// Reads records to the end of the file, each becoming a new object of its type name that reads
// its own fields and enters TheObjectList as its record closes; "Material" records update the
// catalogue's prices and notes. True when the whole file was read. False when it was read only
// in part: a damaged record (its object is dropped), a type name or material id the program does
// not know, a line that opens no record, or too little memory; the objects read before stay in
// the design, and every failure but a damaged value has had its message. The stream is read in
// blocks, so after a failure it may stand further on than the record that failed.
bool ReadObjectRecords(std::istream& in, bool deleteAllFirst);

// True the first time a record reader asks about the fault named by the key during one
// ReadObjectRecords (and once between reads), so that a fault many records share is told once
// per design rather than once per record.
bool FirstNoticeOfRead(const std::string& key);

// Tells once per design, for each kind, that a record of the kind holds a TYPE outside the kind's
// list: "Unknown <kind> type <type> at object ID <id>: " and what the program makes of it.
void TellUnknownTypeOnce(const std::string& kind, int type, const std::string& outcome);
