// Presses Right and Left in turn at random moments, so that the presses fall at every moment
// of a frame alike (held 50 ms, 150 to 350 ms apart), in a game whose page has key-to-frame.js;
// returns what it saw of each press. A press lasts three passes or four, so the player drifts;
// it is steered back before it leaves the screen's left side, where a step would not show.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function pressAtRandomMoments(game, presses) {
  for (let i = 0; i < presses; ++i) {
    await sleep(150 + Math.random() * 200);
    const column = await game.evaluate(() => window.playerColumn);
    const right = column < 100 || (column <= 600 && i % 2 === 0);
    const key = right ? 'ArrowRight' : 'ArrowLeft';
    await game.keyDown(key);
    await sleep(50);
    await game.keyUp(key);
  }
  await game.waitFrames(10);
  return game.evaluate(() => window.keyToFrame);
}
