#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Window;
class Point;

// The program's help. A help file named "<dir>/<name>.hlp" is the folder "<dir>/<name>/" of HTML
// pages: "index.html" and one "<helpid>.html" per help id. Start shows the page of a help id (the
// index for an id without a page, and for 0) in the layer's own help window. Balloon texts show at
// the pointer.
class Help
{
public:
    explicit Help(const std::string& helpFile = std::string());
    virtual ~Help();
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    void SetHelpFile(const std::string& helpFile) { mHelpFile = helpFile; }
    const std::string& GetHelpFile() const { return mHelpFile; }

    // False when neither the page nor the index exists (nothing is shown then).
    virtual bool Start(uint32_t helpId);
    // The page a help id leads to, or empty when there is none.
    std::string PageFor(uint32_t helpId) const;
    // The page shown last.
    const std::string& GetShownPage() const { return mShownPage; }
    bool IsViewerVisible() const;
    void CloseViewer();

    // What a click on a link in the help window does: a page of this help (inside the help file's
    // folder) is shown there; a link that leads outside the program (http, https, mailto) goes to the
    // desktop's browser; anything else, other local files included, is refused. True when a page of
    // the help was shown.
    bool FollowLink(const std::string& href);

    // Sends a link that leads outside the program's own pages to the desktop's browser: help and
    // guide windows never load such a page themselves. In the layer's test mode it is only recorded.
    static void OpenOutsideLink(const std::string& url);
    // The file of the help's folder that a link on the page fromPage leads to, or empty when it leads
    // anywhere else (outside the folder, to another scheme, to nothing).
    static std::string OwnFileOfLink(const std::string& folder, const std::string& fromPage, const std::string& href);
    static bool IsOutsideLink(const std::string& url);
    static const std::vector<std::string>& OutsideLinksOpened();

    static void ShowBalloon(const Point& screenPos, const std::string& text);
    // The balloon text shown last (empty once hidden), for tests.
    static std::string GetBalloonText();

    struct Viewer;

private:
    // The help file's folder, where its pages and pictures live.
    std::string Folder() const;
    bool IsOwnFile(const std::string& path) const;
    static bool IsInside(const std::string& folder, const std::string& path);

    std::string mHelpFile;
    std::string mShownPage;
    std::unique_ptr<Viewer> mViewer;
};
