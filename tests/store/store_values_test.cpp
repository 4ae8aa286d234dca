// What the store keeps, what it gives back, and what is still there after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/persistent_store.h"
#include "store_test_support.h"

namespace {

using engine::PersistentStore;
using engine::StoreEntry;
using namespace std::string_literals;

class StoreValuesTest : public store_test::StoreTest {
 protected:
  // Closes the old store before opening the file again, so what the new one returns has to come
  // from the file. The caller's pointer is empty in between, which is why callers assign the
  // result back to it.
  std::unique_ptr<PersistentStore> Reopen(std::unique_ptr<PersistentStore>& store) {
    store.reset();
    return PersistentStore::Open(StoreFile());
  }
};

TEST_F(StoreValuesTest, EveryKindOfValueSurvivesAReopen) {
  auto store = PersistentStore::Open(StoreFile());
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt("int.min", std::numeric_limits<int>::min());
  store->SetInt("int.max", std::numeric_limits<int>::max());
  store->SetFloat("float.tenth", 0.1f);
  store->SetFloat("float.max", std::numeric_limits<float>::max());
  store->SetFloat("float.tiny", std::numeric_limits<float>::denorm_min());
  store->SetFloat("float.inf", -std::numeric_limits<float>::infinity());
  // Zero first, then negative zero: the two compare equal, so a store that skipped writes of an
  // "unchanged" value would keep the wrong sign.
  store->SetFloat("float.negzero", 0.f);
  store->SetFloat("float.negzero", -0.f);
  store->SetString("text.empty", "");
  // The s suffix keeps all three characters; as a plain C string the text would end at the NUL and
  // be just "a".
  store->SetString("text.nul", "a\0b"s);
  store->SetString("text.unicode", "p\xC3\xA8re \xF0\x9F\x91\xAA");
  store->SetString("text.long", std::string(100000, 'x'));
  store->SetString("", "empty key");
  // The same key written with two types must end up as one entry holding the last value, here the
  // string.
  store->SetInt("changed.type", 5);
  store->SetString("changed.type", "five");
  store->SetInt("deleted", 1);
  store->DeleteKey("deleted");
  store->SetInt("overwritten", 1);
  store->SetInt("overwritten", 2);

  // Entries() is compared as a vector, so order counts too: sorted by key, with the empty key
  // first. "deleted" is missing from the list, and "changed.type" and "overwritten" appear once
  // each.
  const std::vector<StoreEntry> expected = {
      {"", "empty key"s},
      {"changed.type", "five"s},
      {"float.inf", -std::numeric_limits<float>::infinity()},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.negzero", -0.f},
      {"float.tenth", 0.1f},
      {"float.tiny", std::numeric_limits<float>::denorm_min()},
      {"int.max", std::numeric_limits<int>::max()},
      {"int.min", std::numeric_limits<int>::min()},
      {"overwritten", 2},
      {"text.empty", ""s},
      {"text.long", std::string(100000, 'x')},
      {"text.nul", "a\0b"s},
      {"text.unicode", "p\xC3\xA8re \xF0\x9F\x91\xAA"s},
  };
  EXPECT_EQ(store->Entries(), expected);

  store = Reopen(store);
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Entries(), expected);
  // Comparing entries can't tell -0 from 0, so the sign is checked by itself. The default is
  // positive, so a missing key would fail here as well.
  EXPECT_TRUE(std::signbit(store->GetFloat("float.negzero", 1.f)));
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_TRUE(store->HasKey(""));
}

TEST_F(StoreValuesTest, DeleteAllSurvivesAReopenAndTheStoreKeepsWorking) {
  auto store = PersistentStore::Open(StoreFile());
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->DeleteAll();
  EXPECT_TRUE(store->Entries().empty());
  // A write after the clearing shows that the store still saves; after the reopen "c" must be the
  // one entry, with neither "a" nor "b" back.
  store->SetFloat("c", 3.f);

  store = Reopen(store);
  EXPECT_EQ(store->Entries(), (std::vector<StoreEntry>{{"c", 3.f}}));
}

// One row: store writes the key "k", and the three as... fields say what each getter must then
// return. The lambdas in the table capture nothing, which is what lets them convert to a plain
// function pointer.
struct TypedReadCase {
  const char* name;
  void (*store)(PersistentStore&);
  int asInt;
  float asFloat;
  const char* asString;
};

// Defaults asked for below: int -1, float -1.5, string "none".
const TypedReadCase kTypedReads[] = {
    {"IntKey", [](PersistentStore& s) { s.SetInt("k", 7); }, 7, -1.5f, "none"},
    {"FloatKey", [](PersistentStore& s) { s.SetFloat("k", 7.f); }, -1, 7.f, "none"},
    {"StringKey", [](PersistentStore& s) { s.SetString("k", "7"); }, -1, -1.5f, "7"},
    {"MissingKey", [](PersistentStore&) {}, -1, -1.5f, "none"},
    {"IntReplacedByString",
     [](PersistentStore& s) {
       // The string replaces the int altogether, so GetInt must give its default of -1 and not the
       // earlier 7.
       s.SetInt("k", 7);
       s.SetString("k", "x");
     },
     -1, -1.5f, "x"},
    {"FloatReplacedByInt",
     [](PersistentStore& s) {
       // Numbers aren't converted either: with the int 3 stored last, GetFloat gives -1.5, neither
       // 3 nor the earlier 2.
       s.SetFloat("k", 2.f);
       s.SetInt("k", 3);
     },
     3, -1.5f, "none"},
};

class TypedReadTest : public StoreValuesTest, public testing::WithParamInterface<TypedReadCase> {};

TEST_P(TypedReadTest, AReadOfAnotherTypeGivesTheDefaultBeforeAndAfterAReopen) {
  const TypedReadCase& c = GetParam();
  auto store = PersistentStore::Open(StoreFile());
  c.store(*store);
  // Pass 0 reads from the store that did the writing. The reopen at the end of the loop body gives
  // pass 1 a store that had to load the value from the file.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before reopen" : "after reopen");
    EXPECT_EQ(store->GetInt("k", -1), c.asInt);
    EXPECT_EQ(store->GetFloat("k", -1.5f), c.asFloat);
    EXPECT_EQ(store->GetString("k", "none"), c.asString);
    store = Reopen(store);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, TypedReadTest, testing::ValuesIn(kTypedReads), store_test::CaseName{});

TEST_F(StoreValuesTest, HasKeyIsTrueWhateverTheType) {
  auto store = PersistentStore::InMemory();
  // Zero, 0.0 and the empty text are chosen because they equal the usual defaults: a HasKey that
  // judged by value would call them missing.
  store->SetInt("i", 0);
  store->SetFloat("f", 0.f);
  store->SetString("s", "");
  EXPECT_TRUE(store->HasKey("i"));
  EXPECT_TRUE(store->HasKey("f"));
  EXPECT_TRUE(store->HasKey("s"));
  EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(StoreValuesTest, NaNIsReadableForTheSessionButNotSavedAndDoesNotBlockOtherWrites) {
  auto store = PersistentStore::Open(StoreFile());
  store->SetFloat("speed", 2.f);
  engine::LogCapture log;
  // Replaces a value that has already been saved, so the test also covers what becomes of the 2 in
  // the file.
  store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  store->SetInt("after", 1);
  // NaN is not equal to itself, so an equality check could never pass here.
  EXPECT_TRUE(std::isnan(store->GetFloat("speed")));
  EXPECT_EQ(log.Count("NaN"), 1);

  store = Reopen(store);
  // The key must be gone after a restart, not back at the old 2, while the write that followed the
  // NaN was saved.
  EXPECT_FALSE(store->HasKey("speed"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST_F(StoreValuesTest, InMemoryStoreWorksButIsNotPersistent) {
  auto store = PersistentStore::InMemory();
  store->SetString("name", "Ada");
  EXPECT_EQ(store->GetString("name"), "Ada");
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(store->Path().empty());
}

TEST_F(StoreValuesTest, DumpJsonKeepsTypesAndEscapesText) {
  auto store = PersistentStore::InMemory();
  store->SetInt("level", 12);
  store->SetFloat("volume", 0.1f);
  store->SetFloat("whole", 2.f);
  store->SetString("quote", "say \"hi\"\n\t\\ \x01");
  store->SetString("broken", "\xFF\xFE");
  const std::string text = store->DumpJson();

  // ordered_json keeps the keys in the order of the text, so the check below sees the order
  // DumpJson wrote. Plain nlohmann::json would sort them itself and hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(text);
  ASSERT_TRUE(json.is_object());
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"broken", "level", "quote", "volume", "whole"}));
  EXPECT_TRUE(json["level"].is_number_integer());
  EXPECT_EQ(json["level"].get<int>(), 12);
  EXPECT_TRUE(json["volume"].is_number_float());
  // Exact on purpose. 0.1f widened to double is about 0.100000001490116, so this holds only if the
  // dump writes the short form 0.1 for the float.
  EXPECT_EQ(json["volume"].get<double>(), 0.1);
  // A whole float must keep a mark of its type, such as 2.0; written as a bare 2 it would parse as
  // an integer.
  EXPECT_TRUE(json["whole"].is_number_float());
  EXPECT_EQ(json["quote"].get<std::string>(), "say \"hi\"\n\t\\ \x01");
  // The bytes FF and FE can't occur in UTF-8. Each becomes one replacement character, U+FFFD,
  // which is EF BF BD in UTF-8, so two bytes in give six out.
  EXPECT_EQ(json["broken"].get<std::string>(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(StoreValuesTest, DumpJsonOfAnEmptyStoreIsAnEmptyObject) {
  auto store = PersistentStore::InMemory();
  EXPECT_EQ(nlohmann::json::parse(store->DumpJson()), nlohmann::json::object());
}

}  // namespace
