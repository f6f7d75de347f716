#pragma once
// Inside this layer only: pictures written into a PDF document once, as form objects, and placed on
// its pages by reference.
#include "native/LayerOnly.h"
#include "Brush.h"
#include "Pen.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;
class QPaintEngine;

// The plan repeats each symbol at a few sizes over and over: drawn straight, every use would write the
// symbol's whole drawing into the page again. Here a picture's drawing at one size goes into the
// document once, and every use of it is a reference and a position. Works on the PDF engine of a
// painter that draws into a PDF document; one per document, as its objects are the document's.
class PdfForms
{
public:
    // What makes two uses draw alike: the same picture (kept alive, so that its address names no other
    // picture while the document lasts) at the same size in device pixels, with the pen and fill of
    // the device where the picture draws with them before it sets its own.
    struct Key
    {
        std::shared_ptr<const void> picture;
        QSize pixels;
        bool usesPen = false;
        bool usesFill = false;
        Pen pen;
        Brush fill;
    };

    // False for a painter that does not draw into a PDF document.
    static bool Supports(QPainter& painter);

    // The form of the key, or 0 when it has none yet.
    int Find(const Key& key) const;
    // Draws into a new form what `draw` draws with the painter, in device pixels from the form's
    // origin, and returns the form (0 when none could be made). `draw` returns the device pixels its
    // drawing touched. The picture must not change the painter's clip; the clip of the page applies
    // where the form is placed.
    int Make(const Key& key, QPainter& painter, const std::function<QRectF()>& draw);
    // Places the form with its origin at the device pixel `at` of the current page, in the painter's
    // clip.
    void Place(QPainter& painter, int form, const QPointF& at);
    // The next uses are on a new page, whose resources are its own.
    void NewPage(QPainter& painter);
    // The current page is done and nothing more is drawn on it. A large drawing goes into a form of its
    // own that the page places once: the engine would copy the page's whole drawing again to compress
    // it, in pieces of megabytes, where a form is compressed as it stands.
    void EndPage(QPainter& painter);
    // The current page's drawing is dropped: the page of a document given up.
    void DropPage(QPainter& painter);
    // The bytes of drawing a page holds before its buffer is made larger: more than the system's
    // allocator takes from its heap, so that they are a mapping of their own, given back at the page's
    // end.
    static constexpr qint64 PageRoom = qint64(40) << 20;
    // The size of a page's drawing in bytes from which it is put into a form of its own.
    static constexpr qint64 PageWrappedFrom = qint64(8) << 20;

private:
    struct Entry
    {
        Key key;
        int form = 0;
    };
    struct PictureSize
    {
        const void* picture;
        int width, height;
        bool operator==(const PictureSize&) const = default;
    };
    struct PictureSizeHash
    {
        std::size_t operator()(const PictureSize& k) const noexcept;
    };

    std::unordered_map<PictureSize, std::vector<Entry>, PictureSizeHash> mForms;
    // Each form's box, in device pixels from its origin.
    std::unordered_map<int, QRectF> mBoxes;
    // The forms the current page already names among its resources.
    std::unordered_set<int> mOnPage;
};
