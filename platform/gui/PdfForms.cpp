#include "native/PdfForms.h"

#include <QBuffer>
#include <QFileDevice>
#include <QPainter>
#include <QPainterPath>
#include <QtGui/private/qpdf_p.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Qt's PDF engine has no way in for a form object, but it has every part of one: a page's bytes go
// through the page's own device, and an object is written by the engine's own functions for its
// cross-reference entry, its text and its compressed stream. Those are private to it; an explicit
// instantiation may name private members, and that is the one door used here, for exactly these.
template <class Tag, typename Tag::Type Member>
struct Expose
{
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};

struct PageDevice
{
    using Type = QIODevice* QPdf::ByteStream::*;
    friend Type MemberOf(PageDevice);
};
template struct Expose<PageDevice, &QPdf::ByteStream::dev>;

struct XrefEntry
{
    using Type = int (QPdfEnginePrivate::*)(int, bool);
    friend Type MemberOf(XrefEntry);
};
template struct Expose<XrefEntry, &QPdfEnginePrivate::addXrefEntry>;

struct PrintText
{
    using Type = void (QPdfEnginePrivate::*)(const char*, ...);
    friend Type MemberOf(PrintText);
};
template struct Expose<PrintText, &QPdfEnginePrivate::xprintf>;

struct WriteCompressed
{
    using Type = int (QPdfEnginePrivate::*)(const char*, int);
    friend Type MemberOf(WriteCompressed);
};
template struct Expose<WriteCompressed, &QPdfEnginePrivate::writeCompressed>;

// The engine's state lives in its private part, which a paint engine keeps for its subclasses.
struct EngineOf : QPdfEngine
{
    static QPdfEnginePrivate* Private(QPaintEngine* engine)
    {
        return static_cast<QPdfEnginePrivate*>((engine->*(&EngineOf::d_ptr)).data());
    }
};

// The engine's private part, where the toolkit running is the one whose private headers were built
// against (its parts may lie otherwise in another version): else none, and pictures are drawn straight.
QPdfEnginePrivate* PdfEngineOf(QPainter& painter)
{
    static const bool builtAgainst = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    QPaintEngine* engine = painter.paintEngine();
    if (!builtAgainst || engine == nullptr || engine->type() != QPaintEngine::Pdf)
        return nullptr;
    return EngineOf::Private(engine);
}

QIODevice* PageDeviceOf(QPdfEnginePrivate& d)
{
    return d.currentPage != nullptr ? d.currentPage->*MemberOf(PageDevice{}) : nullptr;
}

// The engine takes over the painter's pending state (pen, brush, transform, clip) as it does before a
// drawing, so that what it believes the page holds is what the page holds, and draws nothing.
void FlushPainterState(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    engine->syncState();
    engine->clearDirty(QPaintEngine::AllDirty);
}

std::string PdfNumber(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        v = 0;
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// The resources a form draws with: the engine's fixed ones under the names its drawing uses, and the
// numbered objects it made or named while drawing the form.
struct FormResources
{
    QList<uint> graphicStates, patterns, fonts, images;

    // The form's lists and the page's trade places.
    void Swap(QPdfPage& page)
    {
        std::swap(page.graphicStates, graphicStates);
        std::swap(page.patterns, patterns);
        std::swap(page.fonts, fonts);
        std::swap(page.images, images);
    }
};

std::string FormResourceText(const FormResources& used)
{
    std::string r = "/Resources <<\n"
                    "/ColorSpace << /PCSp [/Pattern /DeviceRGB] /CSp /DeviceRGB /CSpg /DeviceGray >>\n"
                    "/ExtGState << /GSa << /Type /ExtGState /SA true /SM 0.02 /ca 1.0 /CA 1.0 /AIS false "
                    "/SMask /None >>";
    const auto names = [&r](const char* prefix, const QList<uint>& objects) {
        for (uint o : objects)
            r += std::string(" /") + prefix + std::to_string(o) + " " + std::to_string(o) + " 0 R";
    };
    names("GState", used.graphicStates);
    r += " >>\n/Pattern <<";
    names("Pat", used.patterns);
    r += " >>\n/Font <<";
    names("F", used.fonts);
    r += " >>\n/XObject <<";
    names("Im", used.images);
    r += " >>\n>>\n";
    return r;
}

// Writes a form object of the drawing, in the box, drawn with the resources, as the engine writes its
// pictures: the dictionary, the compressed drawing, and its length as an object of its own. Returns
// the form's object.
int WriteForm(QPdfEnginePrivate& d, const QByteArray& drawing, const QRectF& box, const FormResources& used)
{
    const auto print = MemberOf(PrintText{});
    const int length = d.requestObject();
    const int form = (d.*MemberOf(XrefEntry{}))(-1, true);
    const std::string head = "<<\n/Type /XObject\n/Subtype /Form\n/BBox [" + PdfNumber(box.left()) + " " +
                             PdfNumber(box.top()) + " " + PdfNumber(box.right()) + " " + PdfNumber(box.bottom()) + "]\n" +
                             FormResourceText(used) + "/Length " + std::to_string(length) +
                             " 0 R\n/Filter /FlateDecode\n>>\nstream\n";
    (d.*print)("%s", head.c_str());
    const int written = (d.*MemberOf(WriteCompressed{}))(drawing.constData(), int(drawing.size()));
    (d.*print)("endstream\nendobj\n");
    (d.*MemberOf(XrefEntry{}))(length, true);
    (d.*print)("%d\nendobj\n", written);
    return form;
}

} // namespace

std::size_t PdfForms::PictureSizeHash::operator()(const PictureSize& k) const noexcept
{
    const std::size_t h = std::hash<const void*>()(k.picture);
    return h ^ (std::size_t(k.width) * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.height) << 17);
}

bool PdfForms::Supports(QPainter& painter)
{
    return PdfEngineOf(painter) != nullptr;
}

int PdfForms::Find(const Key& key) const
{
    const auto it = mForms.find({key.picture.get(), key.pixels.width(), key.pixels.height()});
    if (it == mForms.end())
        return 0;
    for (const Entry& e : it->second)
        if ((!key.usesPen || e.key.pen == key.pen) && (!key.usesFill || e.key.fill == key.fill))
            return e.form;
    return 0;
}

int PdfForms::Make(const Key& key, QPainter& painter, const std::function<QRectF()>& draw)
{
    QPdfEnginePrivate* d = PdfEngineOf(painter);
    QIODevice* pageDevice = d != nullptr ? PageDeviceOf(*d) : nullptr;
    if (pageDevice == nullptr)
        return 0;
    auto* engine = static_cast<QPdfEngine*>(painter.paintEngine());
    FlushPainterState(painter);

    // The drawing goes into the form's own bytes, and the resources it names into the form's own
    // lists; the page gets both back as they were.
    QPdfPage& page = *d->currentPage;
    QByteArray content;
    QBuffer formDevice(&content);
    formDevice.open(QIODevice::ReadWrite);
    FormResources used;
    used.Swap(page);
    page.*MemberOf(PageDevice{}) = &formDevice;
    QRectF touched;
    {
        struct GiveBack
        {
            QPdfPage& page;
            FormResources& used;
            QIODevice* device;
            ~GiveBack()
            {
                page.*MemberOf(PageDevice{}) = device;
                used.Swap(page);
            }
        } giveBack{page, used, pageDevice};
        // The engine keeps a page two saved states deep (its clip, then its transform) and restores and
        // saves them as they change; the form begins the same way and ends where it began. Its whole
        // state is set at its start: a form takes over the state of each page it is placed on.
        formDevice.write("q q\n");
        engine->setupGraphicsState(QPaintEngine::DirtyTransform | QPaintEngine::DirtyPen | QPaintEngine::DirtyBrush);
        touched = draw();
        FlushPainterState(painter);
        formDevice.write("Q Q\n");
    }
    if (touched.isEmpty())
        return 0;

    const QRectF box = touched.adjusted(-2, -2, 2, 2);
    const int form = WriteForm(*d, content, box, used);
    mForms[{key.picture.get(), key.pixels.width(), key.pixels.height()}].push_back({key, form});
    mBoxes[form] = box;
    return form;
}

void PdfForms::Place(QPainter& painter, int form, const QPointF& at)
{
    QPdfEnginePrivate* d = PdfEngineOf(painter);
    if (d == nullptr || form <= 0)
        return;
    FlushPainterState(painter);
    QIODevice* pageDevice = PageDeviceOf(*d);
    if (pageDevice == nullptr || (d->clipEnabled && d->allClipped))
        return;
    // A use wholly off the paper writes nothing: a print to scale draws the whole plan on every page.
    QRectF paper = d->m_pageLayout.fullRectPixels(d->resolution);
    if (d->m_pageLayout.mode() != QPageLayout::FullPageMode)
        paper.translate(-d->m_pageLayout.paintRectPixels(d->resolution).topLeft());
    if (const auto box = mBoxes.find(form); box != mBoxes.end() && !box->second.translated(at).intersects(paper))
        return;
    // The page's coordinates are device pixels, unless the engine has set the painter's transform on
    // the page (it does for pens that scale with it).
    const QTransform onPage = d->needsTransform ? QTransform() : d->stroker.matrix;
    const QTransform m = QTransform::fromTranslate(at.x(), at.y()) * onPage.inverted();
    const std::string use = "q " + PdfNumber(m.m11()) + " " + PdfNumber(m.m12()) + " " + PdfNumber(m.m21()) + " " +
                            PdfNumber(m.m22()) + " " + PdfNumber(m.dx()) + " " + PdfNumber(m.dy()) + " cm /Im" +
                            std::to_string(form) + " Do Q\n";
    pageDevice->write(use.data(), qint64(use.size()));
    if (mOnPage.insert(form).second)
        d->currentPage->images.append(uint(form));
}

void PdfForms::NewPage(QPainter& painter)
{
    mOnPage.clear();
    // The page's drawing grows in place: room set aside (address space, which costs no memory until
    // it is written) instead of a larger copy at each doubling, whose old copies the program keeps.
    QPdfEnginePrivate* d = PdfEngineOf(painter);
    if (auto* inMemory = qobject_cast<QBuffer*>(d != nullptr ? PageDeviceOf(*d) : nullptr))
        inMemory->buffer().reserve(PageRoom);
}

void PdfForms::EndPage(QPainter& painter)
{
    QPdfEnginePrivate* d = PdfEngineOf(painter);
    QIODevice* pageDevice = d != nullptr ? PageDeviceOf(*d) : nullptr;
    auto* inMemory = qobject_cast<QBuffer*>(pageDevice);
    if (inMemory == nullptr || inMemory->size() < PageWrappedFrom)
        return;
    FlushPainterState(painter);
    // The form begins in the state the page begins in, two saved states deep as the engine begins a
    // page, and ends where it began; it holds every resource the page names. The page's drawing in a
    // form goes into the document at once and leaves the page's buffer empty, but for the two states
    // the engine restores as it ends the page.
    inMemory->write("Q Q\n");
    QPdfPage& page = *d->currentPage;
    const FormResources used{page.graphicStates, page.patterns, page.fonts, page.images};
    const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
    const int form = WriteForm(*d, inMemory->data(), everywhere, used);
    inMemory->buffer() = QByteArray();
    inMemory->seek(0);
    const std::string use = "/Im" + std::to_string(form) + " Do\nq q\n";
    inMemory->write(use.data(), qint64(use.size()));
    page.images.append(uint(form));
}

void PdfForms::DropPage(QPainter& painter)
{
    QPdfEnginePrivate* d = PdfEngineOf(painter);
    if (QIODevice* pageDevice = d != nullptr ? PageDeviceOf(*d) : nullptr) {
        if (auto* inMemory = qobject_cast<QBuffer*>(pageDevice))
            inMemory->buffer() = QByteArray();
        else if (auto* onDisk = qobject_cast<QFileDevice*>(pageDevice))
            onDisk->resize(0);
        pageDevice->seek(0);
        // The two states the engine restores as it ends the page.
        pageDevice->write("q q\n");
    }
}
