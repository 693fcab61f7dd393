#pragma once
// Code classes created by name: the class bound to an art symbol of the same name.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace sb {

class Clip;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  // Each name holds one class: a second class under a taken name is a programming error (two
  // classes made for one symbol name), refused with std::logic_error.
  void add(const std::string& name, Factory f) { add(name, std::move(f), name); }
  // A class whose instances made by name (createClass) show another symbol's art.
  void add(const std::string& name, Factory f, const std::string& symbol) {
    if (!factories_.emplace(name, Entry{std::move(f), symbol}).second)
      throw std::logic_error("class registry: the name '" + name + "' is taken by another class");
  }
  // Puts a class in the place of whatever the name held (a test's stand-in for a real class).
  void replace(const std::string& name, Factory f, const std::string& symbol) {
    factories_.insert_or_assign(name, Entry{std::move(f), symbol});
  }
  template <class T>
  void add(const std::string& name) {
    add(name, [] { return std::make_shared<T>(); });
  }
  bool has(const std::string& name) const { return factories_.count(name) > 0; }
  // A new instance of the named class, or null when no class has that name.
  std::shared_ptr<Clip> make(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second.make();
  }
  // The symbol that instances of the class show when made by name.
  std::string symbolOf(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? name : it->second.symbol;
  }

 private:
  struct Entry {
    Factory make;
    std::string symbol;
  };
  std::map<std::string, Entry> factories_;
};

}  // namespace sb
