#pragma once
// What the host may ask of the level it runs besides what it hands it: the next hint, as the
// options panel's hint button asks for it. A level that gives hints implements it; the host
// knows nothing else of how.
namespace sb {

class LevelHints {
 public:
  virtual ~LevelHints() = default;
  virtual void showHint() = 0;
};

}  // namespace sb
