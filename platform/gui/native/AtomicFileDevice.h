#pragma once
// Inside this layer only: a Qt device that writes a user's file through the atomic writer.
#include "native/LayerOnly.h"

#include <QIODevice>

class AtomicFileWriter;

// What Qt writes goes to the writer's temporary file as it is written, so a document is never held
// whole in memory. The first write that fails is kept by the writer: later writes take nothing, and
// the writer's Commit refuses to replace the old file and says why.
class AtomicFileDevice : public QIODevice
{
public:
    explicit AtomicFileDevice(AtomicFileWriter& writer);

    bool isSequential() const override { return true; }
    // The bytes taken so far.
    qint64 Written() const { return mWritten; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    AtomicFileWriter& mWriter;
    qint64 mWritten = 0;
};
