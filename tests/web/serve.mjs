// Serves the browser build on 127.0.0.1: the page's files with their types, gzip-compressed once each
// for browsers that take it (as a real host would), never cached without asking again.
// Usage: node serve.mjs FOLDER [PORT]   (PORT 0 or none: any free one; the address is printed)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".css": "text/css",
};

export function serve(folder, port = 0) {
  const root = normalize(folder);
  const compressed = new Map(); // path -> { mtime, body }
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const path = normalize(join(root, decodeURIComponent(url.pathname === "/" ? "/nookfinder.html" : url.pathname)));
    if (path !== root && !path.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const facts = await stat(path);
      let body = await readFile(path);
      const headers = { "Content-Type": types[extname(path)] ?? "application/octet-stream", "Cache-Control": "no-cache" };
      if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        let kept = compressed.get(path);
        if (!kept || kept.mtime !== facts.mtimeMs) {
          kept = { mtime: facts.mtimeMs, body: gzipSync(body, { level: 6 }) };
          compressed.set(path, kept);
        }
        body = kept.body;
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
  });
  const host = process.env.NOOKFINDER_HOST ?? "127.0.0.1";
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] ?? ".", Number(process.argv[3] ?? 0));
  console.log(`Nookfinder is served at http://${server.address().address}:${server.address().port}/nookfinder.html`);
}
