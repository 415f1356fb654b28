// What the server's benchmarks share: a client that keeps its connections open, as the app does, percentiles, and the
// floor, which is the same client's round trip to a bare HTTP server of its own process on this machine.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import http from 'node:http';

/** The value below which the share of the values lie. */
export const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];

/**
 * Sends requests to the origin of "url" over at most "connections" kept open. Each resolves to the status, the text of
 * the body and the milliseconds from the call to the last byte.
 */
export function keptClient(url, connections = 1) {
  const { hostname, port } = new URL(url);
  const agent = new http.Agent({ keepAlive: true, maxSockets: connections });
  /** @type {(method: string, path: string, body?: unknown, headers?: Record<string, string>) => Promise<{status: number, text: string, ms: number}>} */
  const request = (method, path, body, headers = {}) =>
    new Promise((resolve, reject) => {
      const started = performance.now();
      const data = body === undefined ? undefined : Buffer.from(JSON.stringify(body));
      const sent = http.request(
        {
          hostname,
          port,
          path,
          method,
          agent,
          timeout: 30_000,
          headers: { 'Content-Type': 'application/json', ...(data && { 'Content-Length': data.length }), ...headers },
        },
        (response) => {
          const chunks = [];
          response.on('data', (chunk) => chunks.push(chunk));
          response.on('end', () =>
            resolve({
              status: response.statusCode ?? 0,
              text: Buffer.concat(chunks).toString(),
              ms: performance.now() - started,
            }),
          );
          response.on('error', reject);
        },
      );
      sent.on('timeout', () => sent.destroy(new Error(`${method} ${path} took longer than 30 seconds`)));
      sent.on('error', reject);
      sent.end(data);
    });
  return { request, close: () => agent.destroy() };
}

// A server that answers every request at once with a little JSON, in a process of its own as the real one is.
const BARE_SERVER = `
  const server = require('node:http').createServer((request, response) => {
    request.resume();
    request.on('end', () => response.setHeader('Content-Type', 'application/json').end('{"results":[]}'));
  });
  server.listen(0, '127.0.0.1', () => console.log(server.address().port));`;

/** The 99th percentile and the median of round trips to a bare HTTP server, in milliseconds. */
export async function floor(rounds = 500) {
  const bare = spawn(process.execPath, ['-e', BARE_SERVER], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const [port] = await once(bare.stdout, 'data');
    const client = keptClient(`http://127.0.0.1:${String(port).trim()}`);
    const times = [];
    for (let round = 0; round < rounds; ++round) times.push((await client.request('POST', '/', { query: 'x' })).ms);
    client.close();
    return { p99: percentile(times, 0.99), median: percentile(times, 0.5) };
  } finally {
    bare.kill();
  }
}
