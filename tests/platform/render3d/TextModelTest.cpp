#include "ClumpMatchers.h"
#include "ModelBuilder.h"
#include "R3dTestSupport.h"
#include "TextModelReader.h"

#include <gtest/gtest.h>

using namespace r3d;

namespace {

using TextModelTest = LayerTest;

// The clump the fixture describes, built step by step.
Clump* PanelBuiltByHand()
{
    ModelBuilder b;
    b.BeginModel();
    b.BeginClump();
    b.SetClumpTag(5);
    b.SetColour({0.94f, 0.94f, 0.94f});
    b.SetLighting(0.153f, 0.941f, 1.0f);
    b.SetTexture(Texture::Invalid());
    b.VertexUV({-2, 3, 0}, 0, 0);
    b.VertexUV({2, 3, 0}, 1, 0);
    b.VertexUVNormal({2, -3, 0}, 1, 1, {0, 0, 1});
    b.VertexUV({-2, -3, 0}, 0, 1);
    b.Quad(4, 3, 2, 1, 19);
    b.BeginPart("post");
    b.SetNoTexture();
    b.SetSides(Sides::Two);
    b.SetColour({0.5f, 0.3f, 0.1f});
    b.Vertex({0, 0, 0});
    b.Vertex({0, 1, 0});
    b.Vertex({0.25f, 1, 0});
    b.Triangle(1, 3, 2);
    b.EndPart();
    b.Translate({-2, 0, 0});
    b.Instance("post");
    b.TransformPush();
    b.Translate({4, 0, 0});
    b.Rotate({0, 1, 0}, 180);
    b.Instance("post");
    b.TransformPop();
    b.BeginClump();
    b.SetClumpTag(100);
    b.Vertex({0, 0, 1});
    b.Vertex({1, 0, 1});
    b.Vertex({1, 1, 1});
    b.Triangle(1, 2, 3);
    b.EndClump();
    Clump* c = b.EndClump();
    b.EndModel();
    return c;
}

} // namespace

TEST_F(TextModelTest, FileGivesTheClumpItDescribes)
{
    std::string error;
    Clump* read = TextModelReader::ReadFile(std::string(VERDALIS_FIXTURES_DIR) + "/render3d/tagged-panel-with-rail-part.rwx", &error);
    ASSERT_NE(read, nullptr) << error;
    Clump* built = PanelBuiltByHand();
    EXPECT_TRUE(SameClump(*read, *built));
    ASSERT_EQ(read->Children().size(), 3u);
    EXPECT_EQ(read->Children()[2]->Tag(), 100);
    EXPECT_NEAR(read->Children()[1]->Origin().x, 2.0f, 1e-6f);
    Clump::Destroy(read);
    Clump::Destroy(built);
}

TEST_F(TextModelTest, FaultsNameTheirLine)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "line 1: \"verdalis-model\" expected"},
        {"verdalis-model 2\nclump\nend\n", "line 1: \"1\" expected"},
        {"verdalis-model 1\nclump\n vertex 0 0\n", "\"the text ends too early\""},
        {"verdalis-model 1\nclump\n vertex 0 0 x\nend\n", "line 3: \"x\" is not a number"},
        {"verdalis-model 1\nclump\n vertex 0 0 0\n vertex 1 0 0\n face 1 2 3\nend\n", "line 5: a face names"},
        {"verdalis-model 1\nclump\n face 1 2\nend\n", "line 3: a face needs three"},
        {"verdalis-model 1\nclump\n sides three\nend\n", "sides must be"},
        {"verdalis-model 1\nclump\n instance rail\nend\n", "no part named \"rail\""},
        {"verdalis-model 1\nclump\n pop\nend\n", "\"pop\" without \"push\""},
        {"verdalis-model 1\nclump\n shine 3\nend\n", "line 3: unknown word \"shine\""},
        {"verdalis-model 1\nclump\n clump\n end\n", "clump without \"end\""},
        {"verdalis-model 1\nclump\nend\nclump\nend\n", "line 4: text after the model's clump"},
        {"verdalis-model 1\nclump\n vertex 0 0 nan\nend\n", "is not a number"},
        {"verdalis-model 1\nclump\n part p\n part q\n endpart\n endpart\nend\n", "a part inside a part"},
    };
    for (const Case& c : cases) {
        std::string error;
        Clump* clump = TextModelReader::ReadText(c.text, &error);
        EXPECT_EQ(clump, nullptr) << c.text;
        Clump::Destroy(clump);
        std::string wanted = c.message;
        if (wanted.front() == '"')
            wanted = wanted.substr(1, wanted.size() - 2);
        EXPECT_NE(error.find(wanted), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    EXPECT_EQ(TextModelReader::ReadFile("/no/such/model.rwx", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(TextModelTest, CommentsBlanksAndCrLfAreTolerated)
{
    Clump* c = TextModelReader::ReadText("verdalis-model 1\r\n# note\r\nclump # top\r\n\tvertex 0 0 0\r\n vertex 1 0 0"
                                         "\r\n vertex +1 1 -0.5e0 # third\r\n face 1 2 3\r\nend\r\n");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->VertexCount(), 3);
    EXPECT_EQ(c->GetVertex(2).position, (Vector3{1, 1, -0.5f}));
    Clump::Destroy(c);
}
