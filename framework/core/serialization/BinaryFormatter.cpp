/*
 * Runs one describer in both directions over a made-up record that holds the root as its member.
 * Writing takes the root out of that record afterwards, while reading puts it in beforehand.
 */
#include "framework/core/serialization/BinaryFormatter.h"

#include "engine/scene/Application.h"

namespace Zentri {
namespace {

// Adds the record that stands for the stream itself, as yet without members.
std::size_t AddStreamRecord(Nrbf::Graph& graph) {
    graph.objects.push_back({std::make_shared<Nrbf::Class>(Nrbf::Class{"Stream"})});
    return graph.objects.size() - 1;
}

}  // namespace

Bytes BinaryFormatter::Write(const SavedMembers::Describer& describe) const {
    Nrbf::Graph graph;
    SavedMembers stream(graph, AddStreamRecord(graph), m_Surrogates, /*reading=*/false);
    describe(stream);
    graph.root = stream.Self().values.front();
    return Nrbf::Write(graph, Engine::Application::Setting("recordLibrary"));
}

void BinaryFormatter::Read(ByteView bytes, const SavedMembers::Describer& describe) const {
    Nrbf::Graph graph = Nrbf::Read(bytes);
    // The record is appended behind the objects that were read, so their references keep their
    // indices.
    SavedMembers stream(graph, AddStreamRecord(graph), m_Surrogates, /*reading=*/true);
    // Has to come before `describe`, which asks for the member by this name.
    stream.Add({RootName, Nrbf::MemberKind::Class}, graph.root);
    describe(stream);
}

}  // namespace Zentri
