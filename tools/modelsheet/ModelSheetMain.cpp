// The contact sheet of the items' models: every model of the install tree's models folder that has a
// reduced form beside it, full on the left and reduced on the right, standing on a patch of lawn, seen
// from the front and a little to the side, with its tag under it. A developer's tool, not run by the
// build:
//   modelsheet <program folder> [<picture file>]
// shows the sheet in a window, or writes it to the picture file.
#include "ModelFiles.h"

#include "Camera.h"
#include "Clump.h"
#include "Light.h"
#include "ModelBuilder.h"
#include "RenderLibrary.h"
#include "Scene.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SheetCellWidth = 176;
constexpr int SheetCellHeight = 168;
constexpr int SheetLabelHeight = 18;
constexpr int SheetColumns = 9;

// A patch of lawn on the ground, the given half size round the origin.
r3d::Clump* SheetLawn(float half)
{
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    b.BeginModel();
    b.BeginClump();
    b.SetTexture("grassg_t");
    const int a = b.VertexUV({-half, 0, -half}, 0, 0);
    const int c = b.VertexUV({-half, 0, half}, 0, half / 2);
    const int d = b.VertexUV({half, 0, half}, half / 2, half / 2);
    const int e = b.VertexUV({half, 0, -half}, half / 2, 0);
    b.Quad(a, c, d, e);
    r3d::Clump* lawn = b.EndClump();
    b.EndModel();
    return lawn;
}

// One cell: the model in full and reduced, side by side, on the lawn.
QImage SheetCell(const std::string& full, const std::string& reduced)
{
    r3d::Vector3 fullExtent, reducedExtent;
    r3d::Clump* left = ReadModelFile(full, &fullExtent);
    r3d::Clump* right = ReadModelFile(reduced, &reducedExtent);
    QImage cell(SheetCellWidth, SheetCellHeight, QImage::Format_RGB32);
    cell.fill(QColor(255, 230, 230));
    if (!left || !right) {
        if (left)
            r3d::Clump::Destroy(left);
        if (right)
            r3d::Clump::Destroy(right);
        return cell;
    }
    const float w = std::max(fullExtent.x, fullExtent.z), h = fullExtent.y;
    const float gap = w * 0.65f + 0.3f;
    left->Translate({-gap, fullExtent.y / 2, 0}, r3d::Combine::After);
    right->Translate({gap, reducedExtent.y / 2, 0}, r3d::Combine::After);
    r3d::Scene* scene = r3d::Scene::Create();
    scene->SetAmbient(0.45f);
    scene->AddLight(r3d::Light::Create({-0.4f, -1.0f, -0.6f}, 1.0f));
    scene->AddClump(SheetLawn(gap * 2.2f));
    scene->AddClump(left);
    scene->AddClump(right);

    r3d::Camera* camera = r3d::Camera::Create(SheetCellWidth, SheetCellHeight);
    camera->SetViewport(0, 0, SheetCellWidth, SheetCellHeight);
    camera->SetViewWindow(0.5f, 0.5f * float(SheetCellHeight) / float(SheetCellWidth));
    camera->SetNearClip(0.05f);
    camera->SetBackgroundColour({0.62f, 0.78f, 0.95f});
    // From in front of the models (their fronts face +z), a little to the right and above.
    const float span = std::max(2 * gap + w, h * 1.6f);
    const float distance = span * 1.15f;
    const r3d::Vector3 target{0, h * 0.45f, 0};
    const r3d::Vector3 eye{distance * 0.3f, h * 0.45f + distance * 0.35f, distance * 0.9f};
    camera->SetPosition(eye);
    camera->SetLookAt({target.x - eye.x, target.y - eye.y, target.z - eye.z});
    camera->SetLookUp({0, 1, 0});
    camera->Clear();
    scene->Render(*camera);
    const r3d::Raster& image = camera->Image();
    for (int y = 0; y < SheetCellHeight; ++y)
        std::copy(image.Row(y), image.Row(y) + SheetCellWidth, reinterpret_cast<std::uint32_t*>(cell.scanLine(y)));
    r3d::Camera::Destroy(camera);
    r3d::Scene::Destroy(scene);
    return cell;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: modelsheet <program folder> [<picture file>]\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const std::filesystem::path tree = argv[1];
    const std::filesystem::path models = tree / "bin/Models";
    std::vector<std::string> tags;
    for (const auto& entry : std::filesystem::directory_iterator(models / "minimal")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".rwb" && name != "invalid.rwb")
            tags.push_back(entry.path().stem().string());
    }
    std::sort(tags.begin(), tags.end());

    r3d::RenderLibrary::Open();
    r3d::RenderLibrary::AddSearchPath((tree / "bin/textures").string());
    const int rows = (int(tags.size()) + SheetColumns - 1) / SheetColumns;
    QImage sheet(SheetColumns * SheetCellWidth, rows * (SheetCellHeight + SheetLabelHeight), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const int x = int(i % SheetColumns) * SheetCellWidth;
        const int y = int(i / SheetColumns) * (SheetCellHeight + SheetLabelHeight);
        const std::string& tag = tags[i];
        painter.drawImage(x, y, SheetCell((models / (tag + ".rwb")).string(), (models / "minimal" / (tag + ".rwb")).string()));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + SheetCellHeight, SheetCellWidth, SheetLabelHeight), Qt::AlignCenter,
                         QString::fromStdString(tag + "   full | minimal"));
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(x, y, SheetCellWidth - 1, SheetCellHeight + SheetLabelHeight - 1);
    }
    painter.end();
    r3d::RenderLibrary::Close();

    if (argc == 3)
        return sheet.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    QScrollArea window;
    QLabel* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(sheet));
    window.setWidget(label);
    window.setWindowTitle("Item models: full | minimal");
    window.resize(sheet.width() + 24, std::min(sheet.height() + 24, 980));
    window.show();
    return app.exec();
}
