// Particle emission and life on a virtual clock of a quarter second a frame.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

using Testing::Rgba;

// Tests build a system through Add, move the shared world on with Counts or Steps, and compare
// particle counts, particle state or pixels with values worked out by hand. Frame n covers the
// time from (n-1)*0.25 up to, but not including, n*0.25 after play begins. A quarter is exact in
// binary, so bursts and lifetimes that fall on a frame boundary land predictably.
class ParticleSystemTest : public Testing::RenderTest {
 protected:
  ParticleSystemTest() : RenderTest({200, 100}, 0.25) {}

  // Built in one scope so the settings are in place before it is switched on.
  ParticleSystem& Add(const std::function<void(ParticleSystem&)>& setup, Vec3 at = {}) {
    // Filled in by the builder and dereferenced after Instantiate returns, so the builder has to
    // run within that call.
    ParticleSystem* made = nullptr;
    world.Instantiate([&](GameObject& o) {
      o.GetTransform().SetPosition(at);
      made = &o.AddComponent<ParticleSystem>();
      // Emission is silenced before setup runs, so counts come from what the test asks for, and
      // setup can still turn looping or a rate back on.
      made->rateOverTime = 0;
      made->looping = false;
      setup(*made);
    });
    return *made;
  }
  // Particle counts after each of `frames` frames.
  std::vector<int> Counts(const ParticleSystem& ps, int frames) {
    // Stepping moves the whole world, not just this system, so some tests call this only to pass
    // time. The count is read after the step and includes what that frame emitted.
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      counts.push_back(ps.ParticleCount());
    }
    return counts;
  }
};

// Particles are at age 0 in the frame that emits them, so a lifetime of 1 shows in four counts and
// reaches its end in the fifth. The system stays playing, though empty, until its duration is
// over.
TEST_F(ParticleSystemTest, BurstParticlesLiveTheirLifetimeThenTheSystemDies) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.duration = 1.5f;
    p.startLifetime = 1;
    p.bursts = {{0, 30}};
  });
  EXPECT_TRUE(ps.IsPlaying());  // played on being switched on
  // Emitted in the first frame, gone when a whole second has passed (frame 5).
  EXPECT_EQ(Counts(ps, 6), (std::vector<int>{30, 30, 30, 30, 0, 0}));
  EXPECT_FALSE(ps.IsPlaying());  // the 1.5 s duration ended at frame 6
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, EmissionFollowsBurstCyclesAndTheSteadyRate) {
  struct Case {
    std::string label;
    float rate;
    std::vector<ParticleBurst> bursts;
    std::vector<int> counts;  // after each frame
  };
  // A burst lists time, count, cycles and interval. {0, 5, 3, 0.5} fires at 0, 0.5 and 1.0, which
  // are the starts of frames 1, 3 and 5. A burst at 0.6 falls inside frame 3. Rate 10 gives 2.5 a
  // frame, and the fraction is carried over: 2, 5, 7, 10. In the last case the burst at 0.25
  // belongs to frame 2, so the count is 2 + 3 = 5.
  const Case cases[] = {
      {"burst cycles", 0, {{0, 5, 3, 0.5f}}, {5, 5, 10, 10, 15, 15}},
      {"late burst", 0, {{0.6f, 7}}, {0, 0, 7, 7, 7, 7}},
      {"steady rate", 10, {}, {2, 5, 7, 10, 12, 15}},
      {"rate and burst", 4, {{0.25f, 3}}, {1, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    // A new system for the case starts its playback at zero, although the world's clock runs on.
    // The long lifetime makes counts add up without losses.
    ParticleSystem& ps = Add([&](ParticleSystem& p) {
      p.duration = 10;
      p.startLifetime = 100;
      p.rateOverTime = c.rate;
      p.bursts = c.bursts;
    });
    EXPECT_EQ(Counts(ps, 6), c.counts) << c.label;
    world.Destroy(&ps.GetGameObject());
  }
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheBurstsEachDuration) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.duration = 1;
    p.looping = true;
    p.startLifetime = 100;
    p.bursts = {{0, 4}};
  });
  // Frames 5 and 9 start at 1.0 and 2.0, where the burst at time 0 comes round again. After nine
  // frames 2.25 seconds have passed, which wraps to a playback time of 0.25.
  EXPECT_EQ(Counts(ps, 9), (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 12}));
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_FLOAT_EQ(ps.PlaybackTime(), 0.25f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesLiveOutTheirTime) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.looping = true;
    p.startLifetime = 1;
    p.rateOverTime = 8;
  });
  // Rate 8 emits two particles a frame. After Stop, the pair from frame 1 reaches its one-second
  // lifetime in frame 5, the next pair in frame 6, hence 6, 4, 2, 0.
  Counts(ps, 4);
  EXPECT_EQ(ps.ParticleCount(), 8);
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  EXPECT_EQ(Counts(ps, 4), (std::vector<int>{6, 4, 2, 0}));
  EXPECT_FALSE(ps.IsAlive());
  // A system that has died out can be played again and emits in the very next frame.
  ps.Play();
  EXPECT_EQ(Counts(ps, 1), (std::vector<int>{2}));
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.bursts = {{0, 3}};
  });
  EXPECT_EQ(Counts(ps, 2), (std::vector<int>{0, 0}));
  EXPECT_FALSE(ps.IsAlive());
  // Burst times count from Play, not from when the object was made, so the burst at 0 still fires
  // after two idle frames.
  ps.Play();
  EXPECT_EQ(Counts(ps, 1), (std::vector<int>{3}));
}

TEST_F(ParticleSystemTest, SwitchingOffClearsAndSwitchingOnPlaysAgain) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.startLifetime = 100;
    p.bursts = {{0, 3}};
  });
  Counts(ps, 2);
  // Particles go at once, without a step in between. Switching on restarts playback from zero, so
  // the burst fires again and the count is 3, not 6.
  ps.GetGameObject().SetActive(false);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  ps.GetGameObject().SetActive(true);
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_EQ(Counts(ps, 1), (std::vector<int>{3}));
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.maxParticles = 10;
    p.startLifetime = 100;
    p.bursts = {{0, 25}};
  });
  EXPECT_EQ(Counts(ps, 1), (std::vector<int>{10}));
}

TEST_F(ParticleSystemTest, SameSeedRepeatsAndAnotherSeedDiffers) {
  // Returns a configurator that holds its own copy of the seed, so one set of ranges serves all
  // three systems.
  auto setup = [](std::uint32_t seed) {
    return [seed](ParticleSystem& p) {
      p.seed = seed;
      p.startSpeed = {1, 5};
      p.startSize = {0.1f, 0.3f};
      p.startLifetime = {1, 3};
      p.shape = EmissionShape::Circle;
      p.radius = 2;
      p.bursts = {{0, 20}};
    };
  };
  ParticleSystem& a = Add(setup(7));
  // Added outside a builder: already playing when the settings (and the seed) are set.
  ParticleSystem& b = world.CreateObject("Late").AddComponent<ParticleSystem>();
  // Repeats by hand the defaults that Add would have set. No step has run yet, so nothing has been
  // emitted under the old settings.
  b.looping = false;
  b.rateOverTime = 0;
  setup(7)(b);
  ParticleSystem& c = Add(setup(8));
  Steps(2);
  // Guards the indexing below, which reads twenty particles.
  ASSERT_EQ(a.ParticleCount(), 20);
  bool anyDifferent = false;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
    // One differing position is enough, since single particles could coincide by chance.
    anyDifferent |= !(a.Particles()[i].position == c.Particles()[i].position);
  }
  EXPECT_TRUE(anyDifferent);
  // Ranges are honoured.
  for (const Particle& p : a.Particles()) {
    EXPECT_GE(p.lifetime, 1);
    EXPECT_LE(p.lifetime, 3);
    EXPECT_GE(p.startSize, 0.1f);
    EXPECT_LE(p.startSize, 0.3f);
  }
}

TEST_F(ParticleSystemTest, ShapesAimTheParticles) {
  // Circle: from within the radius around the emitter, moving away from its centre.
  ParticleSystem& circle = Add(
      [](ParticleSystem& p) {
        p.shape = EmissionShape::Circle;
        p.radius = 1;
        p.startSpeed = 2;
        p.bursts = {{0, 50}};
      },
      {3, 4, 0});
  // Cone of zero angle on an object turned a quarter to the left: straight along -x.
  ParticleSystem& cone = Add([](ParticleSystem& p) {
    p.shape = EmissionShape::Cone;
    p.coneAngle = 0;
    p.startSpeed = 2;
    p.bursts = {{0, 5}};
  });
  // Turned after the system is built but before the first step, so the burst is emitted with the
  // rotation in place. A turn of +90 takes the cone's upward axis to -x.
  cone.GetTransform().SetLocalRotation(90);
  Steps(1);
  ASSERT_EQ(circle.ParticleCount(), 50);
  for (const Particle& p : circle.Particles()) {
    const Vec2 offset = p.position - Vec2{3, 4};
    // Holds because the particles are read at age 0: a quarter second at speed 2 would already
    // carry them 0.5 further out.
    EXPECT_LE(offset.Length(), 1.0001f);
    EXPECT_NEAR(p.velocity.Length(), 2, 1e-4f);
    // A dot product that is not negative means the velocity points away from the centre. The small
    // tolerance covers rounding.
    EXPECT_GE(offset.x * p.velocity.x + offset.y * p.velocity.y, -1e-5f);
  }
  for (const Particle& p : cone.Particles()) {
    EXPECT_NEAR(p.velocity.x, -2, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticles) {
  ParticleSystem& ps = Add([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.coneAngle = 0;
    p.startSpeed = 2;
    p.gravity = 4;
  });
  // Emit adds particles without Play, and Simulate then moves them by hand, so the world's clock
  // plays no part.
  ps.Emit(1);
  ASSERT_EQ(ps.ParticleCount(), 1);
  EXPECT_EQ(ps.Particles()[0].velocity, (Vec2{0, 2}));
  // Gravity takes 4 a second off the upward speed: 2 - 4*0.25 = 1, then 1 - 4*0.5 = -1, so the
  // particle has begun to fall.
  ps.Simulate(0.25f);
  EXPECT_NEAR(ps.Particles()[0].velocity.y, 1, 1e-5f);
  EXPECT_GT(ps.Particles()[0].position.y, 0);
  ps.Simulate(0.5f);
  EXPECT_NEAR(ps.Particles()[0].velocity.y, -1, 1e-5f);
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLife) {
  GameObject& cam = world.CreateObject("Camera");
  cam.GetTransform().SetPosition({0, 0, -10});
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 0.5f;  // 100 pixels a unit
  camera.backgroundColor = {0, 0, 0, 1};
  // White, so the drawn pixels show the particle's own colour unchanged.
  auto surface = Testing::SolidSurface(8, 8, {255, 255, 255, 255});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = graphics.CreateTexture(surface.get());
  sprite->rect = {0, 0, 8, 8};
  ParticleSystem& ps = Add([&](ParticleSystem& p) {
    p.sprite = sprite;
    p.startSpeed = 0;
    p.startLifetime = 1;
    p.startSize = 0.2f;
    p.sizeOverLifetime = {1, 2};
    p.colorOverLifetime = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    p.bursts = {{0, 1}};
  });
  Steps(1);  // age 0: 20 pixels, red
  // The particle is centred on x = 100, so 20 pixels reach from 90 to 110, with 109 inside and 112
  // outside. At half its life the size factor is 1.5, the edge moves to 115, and 113 is inside
  // while 116 is not.
  EXPECT_EQ(Pixel(100, 50), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(109, 50), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(112, 50), (Rgba{0, 0, 0, 255}));
  Steps(2);  // age 0.5: 30 pixels, halfway to blue
  const Rgba mid = Pixel(113, 50);
  EXPECT_NEAR(mid.r, 128, 2);
  EXPECT_NEAR(mid.b, 128, 2);
  EXPECT_EQ(Pixel(116, 50), (Rgba{0, 0, 0, 255}));
  ASSERT_EQ(ps.ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, WithoutASpriteParticlesAreSoftDots) {
  GameObject& cam = world.CreateObject("Camera");
  cam.GetTransform().SetPosition({0, 0, -10});
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 0.5f;
  camera.backgroundColor = {0, 0, 0, 1};
  Add([](ParticleSystem& p) {
    p.startSpeed = 0;
    p.startSize = 0.4f;
    p.startLifetime = 10;
    p.bursts = {{0, 1}};
  });
  Steps(1);
  // A size of 0.4 is 40 pixels, a radius of 20 about (100, 50). Column 117 is just inside the rim
  // and 121 beyond it. The point (82, 32) is inside the square but about 25 pixels from the
  // centre.
  const Rgba centre = Pixel(100, 50), nearRim = Pixel(117, 50), outside = Pixel(121, 50);
  EXPECT_GT(centre.r, 240);
  EXPECT_GT(nearRim.r, 0);
  EXPECT_LT(nearRim.r, centre.r);  // fades towards the rim
  EXPECT_EQ(outside.r, 0);
  EXPECT_EQ(Pixel(82, 32).r, 0);  // the square's corner is transparent
}

}  // namespace
}  // namespace Engine
